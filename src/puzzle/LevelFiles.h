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

// The whole content of a file; nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path);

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
