#pragma once

#include <cstdint>
#include <string>

class Puzzle;

// Hears how a level generation goes: every attempt at a board, and every level file written.
// The authoring tool counts and prints through it; its calls come from whichever thread runs
// the generation, so an observer shared by several threads must guard itself.
class GenerationObserver {
public:
    virtual ~GenerationObserver() = default;

    // One random board tried; solverStates is what its search generated (0 when it was not
    // searched at all).
    virtual void attemptMade(std::int64_t solverStates) = 0;
    // The level of that seed is in place at path.
    virtual void levelSaved(int seed, const std::string& path, const Puzzle& level) = 0;
    // The level of that seed was made but could not be written to path.
    virtual void levelNotSaved(int seed, const std::string& path) = 0;
};
