#include "puzzle/Solver.h"

#include "model/ElectricAtom.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

using ::testing::ElementsAre;
using Stat = Solver::DepthStat;

namespace {
struct Cell {
    AtomType type;
    Position at;
    int life;
};

std::unique_ptr<Grid> board(Position size, std::initializer_list<Cell> cells) {
    auto grid = std::make_unique<Grid>();
    grid->createWithSize(size);
    for (const Cell& cell : cells) {
        Atom* atom = grid->createAtomAtGridPos(cell.type, cell.at);
        if (cell.type == AtomType::Normal) {
            static_cast<NormalAtom*>(atom)->setLife(cell.life);
        } else if (cell.type == AtomType::Electric) {
            static_cast<ElectricAtom*>(atom)->setLife(cell.life);
        }
    }
    return grid;
}

std::string recordOf(const Grid& grid) {
    std::ostringstream out;
    grid.write(out);
    return out.str();
}
} // namespace

TEST(Solver, OneTouchBurstsALoneAtom) {
    const auto grid = board({3, 3}, {{AtomType::Normal, {1, 2}, 1}});
    Solver solver;
    ASSERT_TRUE(solver.solveIDS(grid.get(), 5));
    const SolverState* best = solver.getBest();
    EXPECT_THAT(best->getTaps(), ElementsAre(Position{1, 2}));
    EXPECT_EQ(best->getDepth(), 1);
    EXPECT_EQ(best->getMaxChain(), 1);
    EXPECT_THAT(solver.getDepthStats(), ElementsAre(Stat{0, 0, 0}, Stat{1, 1, 1}));
    EXPECT_EQ(solver.getBestStats(), (Stat{1, 1, 1}));
    EXPECT_EQ(solver.getStateCount(), 1);
}

TEST(Solver, DeepeningFindsThreeTouchesOnOneAtom) {
    const auto grid = board({2, 2}, {{AtomType::Normal, {1, 0}, 3}});
    Solver solver;
    EXPECT_FALSE(solver.solveDFS(grid.get(), 1));
    EXPECT_EQ(solver.getBest(), nullptr);
    EXPECT_FALSE(solver.solveDFS(grid.get(), 2));
    EXPECT_EQ(solver.getBest(), nullptr);
    EXPECT_THAT(solver.getDepthStats(), ElementsAre(Stat{0, 0, 0}, Stat{1, 0, 0}, Stat{1, 0, 0}));

    ASSERT_TRUE(solver.solveIDS(grid.get(), 5));
    EXPECT_THAT(solver.getBest()->getTaps(),
                ElementsAre(Position{1, 0}, Position{1, 0}, Position{1, 0}));
    EXPECT_EQ(solver.getMaxDepth(), 3);
    EXPECT_EQ(solver.getBestStats(), (Stat{1, 1, 1}));
    // The solver plays on copies: the caller's board is untouched.
    EXPECT_EQ(static_cast<const NormalAtom*>(grid->getAtomAtGridPos({1, 0}))->getLife(), 3);
}

TEST(Solver, SolvedBoardsHaveNothingToFind) {
    const auto walls = board({2, 1}, {{AtomType::Wall, {0, 0}, 0}, {AtomType::Wall, {1, 0}, 0}});
    Solver solver;
    EXPECT_FALSE(solver.solveDFS(walls.get(), 3));
    EXPECT_FALSE(solver.solveIDS(walls.get(), 3));
    EXPECT_FALSE(solver.solveIDS(board({2, 2}, {{AtomType::Normal, {0, 0}, 1}}).get(), 0));

    // A failed search leaves no best behind; an already solved board leaves it as it was.
    const auto single = board({1, 1}, {{AtomType::Normal, {0, 0}, 1}});
    ASSERT_TRUE(solver.solveDFS(single.get(), 1));
    EXPECT_FALSE(solver.solveDFS(walls.get(), 1));
    EXPECT_NE(solver.getBest(), nullptr);
}

// An electric atom with nothing in line is removed in the very step that leaves the board
// still, which resets the chain count before it can be read.
TEST(Solver, LoneElectricAtomIsSolvedButNotCountedAsChained) {
    const auto grid = board({3, 3}, {{AtomType::Electric, {1, 1}, 1}});
    Solver solver;
    ASSERT_TRUE(solver.solveIDS(grid.get(), 5));
    EXPECT_EQ(solver.getBest()->getMaxChain(), 1);
    EXPECT_EQ(solver.getBestStats(), (Stat{1, 0, 1}));
}

// Two atoms that cannot reach each other: the child of the later one in row order is searched
// first, so its solution is met first and kept.
TEST(Solver, TwoSeparateAtomsAreTouchedLaterOneFirst) {
    const auto grid = board({3, 3}, {{AtomType::Normal, {0, 0}, 1}, {AtomType::Normal, {2, 2}, 1}});
    Solver solver;
    EXPECT_FALSE(solver.solveDFS(grid.get(), 1));
    EXPECT_THAT(solver.getDepthStats(), ElementsAre(Stat{0, 0, 0}, Stat{2, 2, 0}));
    EXPECT_EQ(solver.getStateCount(), 2);

    ASSERT_TRUE(solver.solveIDS(grid.get(), 4));
    EXPECT_THAT(solver.getBest()->getTaps(), ElementsAre(Position{2, 2}, Position{0, 0}));
    EXPECT_THAT(solver.getDepthStats(), ElementsAre(Stat{0, 0, 0}, Stat{2, 2, 0}, Stat{2, 2, 2}));
    EXPECT_EQ(solver.getBestStats(), (Stat{2, 2, 2}));
    EXPECT_EQ(solver.getStateCount(), 4);
}

// On a 3 x 1 row with an atom of life 2 at the left and one of life 1 at the right, the first
// two-touch solution met (right, left) has chains of one; touching the left atom twice ends
// in one chain of two, which wins; (left, right) ties with it and comes later, so it loses.
TEST(Solver, LargerChainWinsAmongEqualDepthsAndTiesKeepTheFirst) {
    const auto grid = board({3, 1}, {{AtomType::Normal, {0, 0}, 2}, {AtomType::Normal, {2, 0}, 1}});
    Solver solver;
    ASSERT_TRUE(solver.solveIDS(grid.get(), 3));
    EXPECT_THAT(solver.getBest()->getTaps(), ElementsAre(Position{0, 0}, Position{0, 0}));
    EXPECT_EQ(solver.getBest()->getMaxChain(), 2);
    EXPECT_EQ(solver.getBestStats(), (Stat{3, 3, 3}));
}

TEST(Solver, WallsAreScannedButNeverTouched) {
    const auto walled = board({4, 1}, {{AtomType::Normal, {0, 0}, 2},
                                       {AtomType::Wall, {1, 0}, 0},
                                       {AtomType::Normal, {3, 0}, 2}});
    Solver solver;
    EXPECT_FALSE(solver.solveDFS(walled.get(), 1));
    EXPECT_EQ(solver.getDepthStats()[1].tried, 2);
    EXPECT_EQ(solver.getStateCount(), 2);
}

TEST(Solver, SearchWithATooSmallLimitFindsNothing) {
    const auto grid = board({3, 3}, {{AtomType::Normal, {0, 0}, 2}, {AtomType::Normal, {2, 2}, 2}});
    Solver solver;
    EXPECT_FALSE(solver.solveDFS(grid.get(), 3));
    EXPECT_EQ(solver.getBest(), nullptr);
    EXPECT_TRUE(solver.solveDFS(grid.get(), 4));
    EXPECT_EQ(solver.getBest()->getDepth(), 4);
}

TEST(SolverState, FindsLiveAtomsInRowOrder) {
    const auto grid = board({3, 2}, {{AtomType::Normal, {2, 0}, 1},
                                     {AtomType::Wall, {0, 1}, 0},
                                     {AtomType::Normal, {1, 1}, 1},
                                     {AtomType::Normal, {0, 0}, 1}});
    grid->getAtomAtGridPos({0, 0})->explode();
    const SolverState state(grid.get());
    std::vector<Position> found;
    Position from = {-1, -1};
    while (const Atom* atom = state.findNextAtom(from)) {
        from = atom->getGridPosition();
        found.push_back(from);
    }
    EXPECT_THAT(found, ElementsAre(Position{2, 0}, Position{0, 1}, Position{1, 1}));
    EXPECT_EQ(SolverState(nullptr).findNextAtom({-1, -1}), nullptr);
}

TEST(SolverState, CopiesAreIndependent) {
    const auto grid = board({2, 1}, {{AtomType::Normal, {0, 0}, 2}});
    SolverState state(grid.get());
    EXPECT_NE(state.getGrid(), grid.get());
    EXPECT_EQ(recordOf(*state.getGrid()), recordOf(*grid));
    state.addTap({0, 0});
    state.setMaxChain(3);
    std::unique_ptr<SolverState> copied(state.copy());
    copied->addTap({1, 0});
    copied->getGrid()->getAtomAtGridPos({0, 0})->tap();
    EXPECT_THAT(state.getTaps(), ElementsAre(Position{0, 0}));
    EXPECT_EQ(state.getDepth(), 1);
    EXPECT_EQ(copied->getDepth(), 2);
    EXPECT_EQ(copied->getMaxChain(), 3);
    EXPECT_EQ(recordOf(*state.getGrid()), recordOf(*grid));
}
