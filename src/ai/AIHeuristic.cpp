/*
 * Scores a board for this seat alone, taking a fresh BoardReading on each call.
 */
#include "ai/AI.h"
#include "ai/BoardReading.h"

int AI::getHeuristic(const Grid* grid) const {
    BoardReading reading;
    reading.read(*grid);
    return reading.heuristicFor(player);
}

int AI::chainHeuristic(const Grid* grid) const {
    BoardReading reading;
    reading.read(*grid);
    return reading.chainsFor(player);
}
