#pragma once

#include <cstddef>
#include <string>

// What binding a pack came to: how many levels the pack written holds, or, when nothing was
// written, why.
struct BoundPack {
    bool written = false;
    std::size_t levels = 0;
    std::string problem;
};

// Binds the level files that dir/list.txt names into the pack outPath (see
// Puzzle::createPack). Every line of the list must be empty or the plain name of a file inside
// dir; every level must read whole and be one that a player can win with its recorded touches;
// and the pack must not replace the list or one of the levels it binds.
BoundPack bindPack(const std::string& dir, const std::string& outPath);
