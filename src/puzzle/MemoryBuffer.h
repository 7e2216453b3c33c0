#pragma once

#include <streambuf>

// A read-only stream buffer over bytes already in memory, so that a pack read whole can be
// parsed with the same stream reads as a file, without copying it.
class membuf : public std::streambuf {
public:
    membuf(const char* begin, const char* end) {
        char* first = const_cast<char*>(begin);
        setg(first, first, const_cast<char*>(end));
    }
};
