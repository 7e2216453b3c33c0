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
// an Expert whose ties are broken by a generator seeded with the given seed, under the turn
// rules of the battle screen: a move, then the chain reaction until the board is still, with
// the count taken as soon as more than 25 cells have burst.
PlayedBattle playBattle(const Grid& board, int seats, std::uint32_t seed);
