#include "services/FileStore.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char* temporaryMark = ".tmp-";
// Names already taken (left by a process that had the same id) are passed over; this many
// in a row means something else is wrong.
constexpr int namingAttempts = 64;

std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The rename itself reaches the disk only with the directory.
void syncDirectory(const std::string& path) {
    const int directory = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
}

struct TemporaryFile {
    std::string path;
    int descriptor = -1;
};

// A new file beside path, under a name of this process and this write. Created exclusively:
// a link, a file or anything else already at that name is never opened, let alone written
// through.
TemporaryFile createTemporaryFor(const std::string& path) {
    static std::atomic<unsigned> writes{0};
    for (int attempt = 0; attempt < namingAttempts; ++attempt) {
        TemporaryFile file;
        file.path = path + temporaryMark + std::to_string(::getpid()) + "-" +
                    std::to_string(writes.fetch_add(1));
        file.descriptor =
            ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file.descriptor >= 0 || errno != EEXIST) {
            return file;
        }
    }
    return {};
}

FileStore::KeepFolder keepFolder = nullptr;

} // namespace

namespace FileStore {

bool writeAll(int descriptor, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

void setKeepFolder(KeepFolder keep) {
    keepFolder = keep;
}

bool replaceWhole(const std::string& path, std::span<const unsigned char> bytes) {
    const TemporaryFile temporary = createTemporaryFor(path);
    if (temporary.descriptor < 0) {
        return false;
    }
    const bool written =
        writeAll(temporary.descriptor, std::as_bytes(bytes)) && ::fsync(temporary.descriptor) == 0;
    const bool closed = ::close(temporary.descriptor) == 0;
    if (!written || !closed || std::rename(temporary.path.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.path.c_str());
        return false;
    }
    syncDirectory(path);
    if (keepFolder != nullptr) {
        keepFolder();
    }
    return true;
}

void removeLeftoverTemporaries(const std::string& path) {
    const std::string directory = directoryOf(path);
    const std::string prefix = nameOf(path) + temporaryMark;
    DIR* folder = ::opendir(directory.c_str());
    if (folder == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.starts_with(prefix)) {
            ::unlink((directory + "/" + name).c_str());
        }
    }
    ::closedir(folder);
}

} // namespace FileStore
