#include "puzzle/FileReplacement.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace {
// "PATH.<pid>-<count>-<random>.part": unique among the threads of a run by the count, among
// the runs of one machine by the process id, and among machines sharing a folder by chance.
std::string temporaryName(const std::string& path) {
    static std::atomic<unsigned> made{0};
    thread_local std::mt19937 chance{std::random_device{}()};
    return path + "." + std::to_string(getpid()) + "-" + std::to_string(made.fetch_add(1)) + "-" +
           std::to_string(chance() % 1000000) + ".part";
}

bool writeAll(int file, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = write(file, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Some file systems cannot flush a folder and say so with EINVAL; their renames are as lasting
// as they get.
bool flushFolder(const std::string& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) {
        return false;
    }
    const bool flushed = fsync(handle) == 0 || errno == EINVAL;
    close(handle);
    return flushed;
}
} // namespace

bool replaceFile(const std::string& path, const std::string& bytes) {
    std::string temporary;
    int file = -1;
    for (int tries = 0; tries < 100 && file < 0; ++tries) {
        temporary = temporaryName(path);
        file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (file < 0) {
        return false;
    }
    const bool whole = writeAll(file, bytes) && fsync(file) == 0;
    if (close(file) != 0 || !whole || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return flushFolder(folderOf(path));
}
