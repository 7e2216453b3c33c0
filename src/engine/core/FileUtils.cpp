/*
 * Turns file names into paths and reads the files found there. Directories are stored ending in a
 * slash, so a name can be appended directly. A read passes from readText through readWhole to
 * fullPathForFilename, and only a path that resolved goes on to readRegularFile. The writable path
 * is separate from the search paths and is worked out afresh on each request.
 */
#include "engine/core/FileUtils.h"

#include "files/RegularFile.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

// An empty path stays empty and so still means the working directory; a slash added to it would
// name the root. "data" becomes "data/", and "data/" is left as it is.
std::string asDirectory(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

// Looks without opening: opening a pipe would wait for a writer.
bool isReadableFile(const std::string& path) {
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file matches too.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.c_str(), R_OK) == 0;
}

} // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils files;
    return files;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths.clear();
    for (const std::string& path : paths) {
        searchPaths.push_back(asDirectory(path));
    }
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (front) {
        // Each front insertion goes before the earlier ones: adding "a" and then "b" in front
        // searches "b/" first.
        searchPaths.insert(searchPaths.begin(), asDirectory(path));
    } else {
        searchPaths.push_back(asDirectory(path));
    }
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    if (name.front() == '/' || searchPaths.empty()) {
        return isReadableFile(name) ? name : std::string();
    }
    for (const std::string& directory : searchPaths) {
        std::string candidate = directory + name;
        if (isReadableFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::vector<unsigned char> FileUtils::readWhole(const std::string& name,
                                                std::size_t largestSize) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        return {};
    }
    return readRegularFile(path, largestSize).bytes;
}

std::string FileUtils::readText(const std::string& name, std::size_t largestSize) const {
    const std::vector<unsigned char> bytes = readWhole(name, largestSize);
    return {bytes.begin(), bytes.end()};
}

void FileUtils::setWritablePath(const std::string& path) {
    writablePath = asDirectory(path);
}

void FileUtils::setWritablePathOverrideVariable(const std::string& variableName) {
    overrideVariable = variableName;
}

std::string FileUtils::getWritablePath() const {
    std::string path = writablePath;
    if (!overrideVariable.empty()) {
        const char* fromEnvironment = std::getenv(overrideVariable.c_str());
        // A variable that is set but empty counts as unset.
        if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
            path = asDirectory(fromEnvironment);
        }
    }
    if (!path.empty()) {
        // Taking an error code keeps a failure from throwing. The path is returned even then, so
        // the caller notices only when it opens a file there.
        std::error_code ignored;
        std::filesystem::create_directories(path, ignored);
    }
    return path;
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code error;
    // The type check keeps remove from deleting an empty directory. For a symbolic link to a
    // regular file, the link goes and the file stays.
    return std::filesystem::is_regular_file(path, error) && std::filesystem::remove(path, error);
}

} // namespace engine
