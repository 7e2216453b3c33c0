#pragma once

#include "model/BoardTypes.h"

#include <cstdint>
#include <functional>
#include <vector>

class Grid;
class PlayerAtom;

// The computer player of one battle seat. It tries every legal move on a private copy of the
// board, lets the chain reaction run, scores the outcome for itself and for every other seat,
// and picks among the best moves with a looseness that depends on its level. The board it is
// given is never changed.
class AI {
public:
    // The strengths offered to the players; the values are what the save file stores per seat.
    enum AILevel : std::int32_t { Easy = 0, Medium = 1, Hard = 2, Expert = 3 };

    // One tried move: where it is played, how good the outcome is for the mover, and the sum of
    // what the other three seats would make of it.
    struct AICandidate {
        Position position;
        int score = 0;
        int opponentsScore = 0;
    };

    // Draws a non-negative integer; the picks among moves take it modulo their number.
    using RandomSource = std::function<long()>;

    // Plays for the seat with the process-wide lrand48 as its source of chance.
    AI(int player, AILevel level);
    AI(int player, AILevel level, RandomSource random);

    // A live player cell at the position, or null (empty, another kind, burst, off the board).
    PlayerAtom* getPlayerAtomAt(const Grid* grid, const Position& position) const;
    // Appends the neighbours on the board: left, right, above, below.
    void getNeighbors(const Grid* grid, const Position& position,
                      std::vector<Position>& neighbors) const;
    // Twice the size of every group of own cells that one touch would set off, walked from each
    // critical cell (a cell reached twice before it is walked counts twice).
    int chainHeuristic(const Grid* grid) const;
    // How good the board is for this seat: 10000 when it owns the board, -10000 when it has
    // been wiped out, otherwise the held life, the position bonuses and the chains.
    int getHeuristic(const Grid* grid) const;

    // Every legal move of this seat, in board order (column by column, rows upward), each
    // played out on a copy of the board and scored.
    std::vector<AICandidate> getCandidates(const Grid* grid) const;
    // Orders the moves, best first, and picks one by level; (0, 0) when there is none.
    Position chooseCandidate(std::vector<AICandidate> candidates) const;
    // The move to play; (0, 0) when there is none.
    Position getBestTap(const Grid* grid) const;
    // Any legal move, all equally likely; (0, 0) when there is none.
    Position getRandomTap(const Grid* grid) const;

    int getPlayer() const { return player; }
    AILevel getLevel() const { return level; }

private:
    std::size_t draw(std::size_t count) const;

    int player;
    AILevel level;
    RandomSource random;
};
