#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

// Little-endian fields of the board, solution and puzzle records.

void writeByte(std::ostream& out, std::uint8_t value);
void writeInt32(std::ostream& out, std::int32_t value);

// Reads into a value that already holds its default: bytes missing at the end of the stream
// leave the default's bytes in place, so a record cut short reads as its defaults. Returns
// whether every byte was there.
bool readByte(std::istream& in, std::uint8_t& value);
bool readInt32(std::istream& in, std::int32_t& value);
