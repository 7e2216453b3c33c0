#pragma once

#include "services/SaveData.h"

#include <cstddef>
#include <span>
#include <vector>

// The save file: a version byte (4), the length of the enciphered block, and the block, which
// deciphers to the progress record. Older versions (1 to 3) are still read; newer ones are
// read as version 4.
namespace SaveFile {

constexpr const char* fileName = "quillora.cfg";
constexpr unsigned char currentVersion = 4;
// The game writes 25,837 bytes; a save with more packs, boards or fields than this game has
// still fits well below this, and a larger file is refused unread as damaged.
constexpr std::size_t largestFile = std::size_t{1} << 20;

// The whole file for the given progress.
std::vector<unsigned char> encode(const SaveData& data);

// Replaces what data holds by what the file holds. Whatever the bytes, nothing is read past
// the file nor written past a table: a damaged header or block keeps every value of data,
// entries beyond the tables are skipped, a record that ends early keeps the values of the rest,
// and values that would name no seat kind, computer level, rank, instrument or shape keep
// the value data held before.
void decode(std::span<const unsigned char> file, SaveData& data);

} // namespace SaveFile
