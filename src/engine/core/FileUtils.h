#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Finds and reads the application's files, and knows where it may write.
//
// Read-only files are named relative to the search paths, tried in order (with none set,
// relative to the working directory); an absolute name is taken as it is. The writable path
// is set by the application (the per-user data directory); an environment variable, whose
// name the application gives, overrides it (tests point it at a scratch directory).
class FileUtils {
public:
    static FileUtils& getInstance();

    // Each path is a directory; a missing trailing slash is added.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths; }

    // The path of the first readable regular file that matches name, or empty when there is
    // none; a directory, a pipe or a device never matches.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The whole content of the named file; empty when it is missing, unreadable or larger than
    // largestSize, the most its format can need. Never blocks and never throws.
    std::vector<unsigned char> readWhole(const std::string& name, std::size_t largestSize) const;
    std::string readText(const std::string& name, std::size_t largestSize) const;

    void setWritablePath(const std::string& path);
    void setWritablePathOverrideVariable(const std::string& variableName);
    // The writable directory, ending with a slash, created when missing; empty (the working
    // directory) when none is set.
    std::string getWritablePath() const;

    // Removes the file at path; false when there was none or it could not be removed.
    bool removeFile(const std::string& path) const;

private:
    FileUtils() = default;

    std::vector<std::string> searchPaths;
    std::string writablePath;
    std::string overrideVariable;
};

} // namespace engine
