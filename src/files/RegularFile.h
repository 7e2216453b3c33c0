#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What reading a whole file from outside the program gave.
struct RegularFileRead {
    enum class Outcome {
        Read,       // bytes hold the whole file
        Missing,    // nothing by that name
        NotRegular, // a directory, a pipe, a device or a socket: never opened
        TooLarge,   // larger than the caller's bound: refused before reading it
        Unreadable, // a file is there but could not be opened or read; error says why
    };

    Outcome outcome = Outcome::Missing;
    std::vector<unsigned char> bytes;
    // The errno value of the failure when Unreadable, 0 otherwise.
    int error = 0;

    bool wasRead() const { return outcome == Outcome::Read; }
};

// Reads the whole of a regular file of at most largestSize bytes. It never blocks and never
// throws: anything but a regular file is refused without being opened (a pipe would wait for a
// writer, a device may never end), and a file above the bound is refused at once, or as soon
// as a file that grows while it is read passes it, so no read holds more than its format needs.
RegularFileRead readRegularFile(const std::string& path, std::size_t largestSize) noexcept;
