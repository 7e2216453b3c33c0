#pragma once

#include "puzzle/Puzzle.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Strict readers of level files and packs for the authoring tools. The game reads its packs
// leniently (missing bytes read as defaults); an author wants to hear of every damaged record
// instead, so here a record must be whole, must fill exactly the length its first word gives,
// and a solution must decipher.

// The most levels a pack holds: the hundred the game keeps progress for.
inline constexpr std::size_t largestPackLevels = 100;

// The largest files the tools read; anything larger is refused unread. A board record holds at
// most 65,536 cells, as many as the board reader takes, of at most 8 bytes each after its
// 9-byte head; a shortest solution takes each life of the board at most once, so at most 4
// touches a cell, each 8 bytes enciphered into a block of 4 bytes more, after a 13-byte head.
// A level file is one record with its length word and difficulty; a pack holds at most
// largestPackLevels of them after its 5-byte head; and a list names as many levels, each at
// most 255 bytes and its line end, with room to spare for empty lines.
inline constexpr std::size_t largestBoardCells = 65536;
inline constexpr std::size_t largestLevelFileBytes =
    4 + (9 + 8 * largestBoardCells) + (13 + 8 * 4 * largestBoardCells + 4) + 4;
inline constexpr std::size_t largestPackBytes = 5 + largestPackLevels * largestLevelFileBytes;
inline constexpr std::size_t largestPackListBytes = 64 * 1024;

// The whole of the regular file at path when it holds at most largestSize bytes. Nothing, with
// problem saying "cannot read the <what> <path>: <why>", when there is no such file, it is not
// a regular file (a folder, a pipe or a device is never opened), it is larger, or it cannot be
// read.
std::optional<std::string> readBoundedFile(const std::string& path, std::size_t largestSize,
                                           std::string_view what, std::string& problem);

// One puzzle record filling bytes exactly (a level file). Null, with problem saying why, when
// the bytes are not such a record.
std::unique_ptr<Puzzle> parseLevelRecord(std::string_view bytes, std::string& problem);

struct PackLevel {
    // Null when the record is damaged; problem then says how.
    std::unique_ptr<Puzzle> puzzle;
    std::string problem;
};

struct PackContents {
    // Every level the pack announces and holds a record for, in pack order; a damaged record
    // does not hide the ones after it.
    std::vector<PackLevel> levels;
    // Damage to the pack as a whole (cut short, bytes after the last level); empty when none.
    std::string problem;
};

PackContents parsePack(std::string_view bytes);
