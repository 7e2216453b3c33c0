/*
 * Builds a fresh set of battle boards from a constant table that pairs a grid size with the cells
 * its walls take. makeBattleBoards walks the table in order and hands ownership of the new grids
 * to the caller, so a board's index in the result is its index in the table.
 */
#include "BattleBoards.h"

namespace {
struct BoardPlan {
    Position size;
    std::vector<Position> walls;
};

const std::vector<BoardPlan>& boardPlans() {
    static const std::vector<BoardPlan> plans = {
        {{5, 8}, {}},
        {{5, 5}, {}},
        {{7, 11}, {}},
        {{4, 4}, {}},
        {{7, 7}, {{1, 1}, {1, 2}, {1, 5}, {2, 5}, {5, 5}, {5, 4}, {5, 1}, {4, 1}}},
        {{9, 9},
         {{4, 4},
          {1, 1},
          {2, 1},
          {1, 2},
          {7, 1},
          {6, 1},
          {7, 2},
          {1, 7},
          {1, 6},
          {2, 7},
          {7, 7},
          {6, 7},
          {7, 6}}},
        {{5, 8}, {{0, 0}, {4, 0}, {0, 7}, {4, 7}}},
        {{5, 5}, {{0, 0}, {4, 0}, {0, 4}, {4, 4}}},
        {{5, 7}, {{1, 1}, {2, 1}, {3, 1}, {2, 3}, {1, 5}, {2, 5}, {3, 5}}},
        {{5, 5}, {{2, 2}, {3, 2}, {1, 2}, {2, 3}, {2, 1}}},
        {{5, 7}, {{2, 1}, {3, 1}, {3, 2}, {3, 3}, {1, 3}, {1, 4}, {1, 5}, {2, 5}}},
    };
    return plans;
}
} // namespace

std::vector<std::unique_ptr<Grid>> makeBattleBoards() {
    std::vector<std::unique_ptr<Grid>> boards;
    for (const BoardPlan& plan : boardPlans()) {
        auto board = std::make_unique<Grid>();
        board->createWithSize(plan.size);
        // The grid is sized first because the wall cells count from zero inside it: on a {5, 8}
        // board {4, 7} is the far corner.
        for (const Position& wall : plan.walls) {
            board->createAtomAtGridPos(AtomType::Wall, wall);
        }
        boards.push_back(std::move(board));
    }
    return boards;
}
