#include "rules/BattleBoardCatalogue.h"

const std::vector<BattleBoardPlan>& battleBoardCatalogue() {
    static const std::vector<BattleBoardPlan> boards{
        {{5, 8}, {}},
        {{5, 5}, {}},
        {{7, 11}, {}},
        {{4, 4}, {}},
        // A pinwheel of four two-cell bars.
        {{7, 7}, {{1, 1}, {1, 2}, {1, 5}, {2, 5}, {5, 5}, {5, 4}, {5, 1}, {4, 1}}},
        // The centre and an L near each corner.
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
        // Two bars of three with a single cell between them.
        {{5, 7}, {{1, 1}, {2, 1}, {3, 1}, {2, 3}, {1, 5}, {2, 5}, {3, 5}}},
        // A plus sign in the centre.
        {{5, 5}, {{2, 2}, {3, 2}, {1, 2}, {2, 3}, {2, 1}}},
        // Two hooks, each the other turned half a turn about the free centre (2, 3).
        {{5, 7}, {{2, 1}, {3, 1}, {3, 2}, {3, 3}, {1, 3}, {1, 4}, {1, 5}, {2, 5}}},
    };
    return boards;
}

void BattleBoardPlan::buildOn(Grid& grid) const {
    grid.createWithSize(size);
    for (const Position& wall : walls) {
        grid.createAtomAtGridPos(AtomType::Wall, wall);
    }
}
