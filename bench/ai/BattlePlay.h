#pragma once

#include "model/Grid.h"

#include <cstdint>
#include <memory>
#include <vector>

// A board as it stood when a seat was asked for its move.
struct DecisionPosition {
    std::unique_ptr<Grid> board;
    int player = 0;
};

// The positions of one battle between Expert computer players, in the order they were met.
struct PlayedBattle {
    std::vector<DecisionPosition> positions;
    int winner = -1;
};

// Plays a battle on a copy of the board with the given number of seats (2 to 4), every seat
// an Expert whose ties are broken by a generator seeded with the given seed, under the rules
// of Battle, the chain reaction of each move stepped until it is judged.
PlayedBattle playBattle(const Grid& board, int seats, std::uint32_t seed);
