#include "BoardSnapshot.h"
#include "model/Grid.h"
#include "puzzle/Solver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The solver on quick boards against the solver on one-unit boards: the same answer and the
// same statistics, state for state.

namespace {
void expectSameSearch(const Grid& board, int limit, bool deepening) {
    const std::unique_ptr<Grid> oneUnit = board.clone();
    oneUnit->setStepping(Grid::Stepping::OneUnit);
    Solver quick;
    Solver plain;
    const bool quickFound =
        deepening ? quick.solveIDS(&board, limit) : quick.solveDFS(&board, limit);
    const bool plainFound =
        deepening ? plain.solveIDS(oneUnit.get(), limit) : plain.solveDFS(oneUnit.get(), limit);
    ASSERT_EQ(quickFound, plainFound);
    EXPECT_EQ(quick.getStateCount(), plain.getStateCount());
    EXPECT_EQ(quick.getTotalStateCount(), plain.getTotalStateCount());
    EXPECT_EQ(quick.getMaxDepth(), plain.getMaxDepth());
    EXPECT_EQ(quick.getDepthStats(), plain.getDepthStats());
    if (!quickFound) {
        EXPECT_EQ(quick.getBest(), nullptr);
        return;
    }
    EXPECT_EQ(quick.getBestStats(), plain.getBestStats());
    EXPECT_EQ(quick.getBest()->getTaps(), plain.getBest()->getTaps());
    EXPECT_EQ(quick.getBest()->getDepth(), plain.getBest()->getDepth());
    EXPECT_EQ(quick.getBest()->getMaxChain(), plain.getBest()->getMaxChain());
    EXPECT_EQ(snapshotOf(*quick.getBest()->getGrid()), snapshotOf(*plain.getBest()->getGrid()));
}
} // namespace

TEST(QuickSolver, DeepeningToTwoTouchesFindsWhatOneUnitBoardsFind) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed + 300000);
        Grid board;
        drawPuzzleBoard(board, random);
        expectSameSearch(board, 2, true);
    }
}

// Three touches, and plain searches with a limit above the solution's length, where finding
// a solution lowers the limit in the middle of the search.
TEST(QuickSolver, DeeperAndLoweredSearchesFindWhatOneUnitBoardsFind) {
    for (std::uint32_t seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed + 400000);
        Grid board;
        drawPuzzleBoard(board, random);
        expectSameSearch(board, 3, seed % 2 == 0);
    }
}
