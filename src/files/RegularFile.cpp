#include "files/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Outcome = RegularFileRead::Outcome;

RegularFileRead failed(Outcome outcome, int error = 0) {
    RegularFileRead result;
    result.outcome = outcome;
    result.error = outcome == Outcome::Unreadable ? error : 0;
    return result;
}

Outcome openFailure(int error) {
    return error == ENOENT || error == ENOTDIR ? Outcome::Missing : Outcome::Unreadable;
}

// The first chunk read when the file reports no size (files of /proc, say).
constexpr std::size_t firstChunk = 4096;

class Descriptor {
public:
    explicit Descriptor(int value) : value(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (value >= 0) {
            ::close(value);
        }
    }
    int get() const { return value; }

private:
    int value;
};

// Reads to the end of the file, or until one byte more than largestSize has come: that byte
// shows that the file grew past the bound after it was measured.
RegularFileRead readAll(int file, std::size_t announced, std::size_t largestSize) {
    const std::size_t ceiling =
        largestSize == std::numeric_limits<std::size_t>::max() ? largestSize : largestSize + 1;
    RegularFileRead result;
    result.outcome = Outcome::Read;
    std::vector<unsigned char>& bytes = result.bytes;
    bytes.resize(std::min(ceiling, std::max<std::size_t>(announced + 1, 1)));
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (bytes.size() == ceiling) {
                return failed(Outcome::TooLarge);
            }
            const std::size_t grown = std::max(bytes.size() * 2, firstChunk);
            bytes.resize(std::min(ceiling, grown));
        }
        const ssize_t got = ::read(file, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failed(Outcome::Unreadable, errno);
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled > largestSize) {
        return failed(Outcome::TooLarge);
    }
    bytes.resize(filled);
    bytes.shrink_to_fit();
    return result;
}

bool fitsBound(const struct stat& status, std::size_t largestSize) {
    return status.st_size >= 0 && static_cast<unsigned long long>(status.st_size) <= largestSize;
}

} // namespace

RegularFileRead readRegularFile(const std::string& path, std::size_t largestSize) noexcept {
    try {
        // Looking before opening keeps pipes and devices closed: opening one can wait or act.
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            return failed(openFailure(errno), errno);
        }
        if (!S_ISREG(status.st_mode)) {
            return failed(Outcome::NotRegular);
        }
        if (!fitsBound(status, largestSize)) {
            return failed(Outcome::TooLarge);
        }
        // Something else may take the name between the look and the open: open without
        // waiting, and look again at what was opened.
        const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (file.get() < 0) {
            return failed(openFailure(errno), errno);
        }
        if (::fstat(file.get(), &status) != 0) {
            return failed(Outcome::Unreadable, errno);
        }
        if (!S_ISREG(status.st_mode)) {
            return failed(Outcome::NotRegular);
        }
        if (!fitsBound(status, largestSize)) {
            return failed(Outcome::TooLarge);
        }
        return readAll(file.get(), static_cast<std::size_t>(status.st_size), largestSize);
    } catch (const std::exception&) {
        // Only the buffer can throw: there is no memory for it.
        return failed(Outcome::Unreadable, ENOMEM);
    }
}
