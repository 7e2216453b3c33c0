/*
 * Pins the rules of Grid: its geometry, the ownership of atoms, the course of a reaction, what a
 * copy holds and what views are told. Cell centres lie 15 world units apart, which gives the
 * expected positions and step counts. A tap on an atom of life 1 puts shots on the board; step
 * moves them, lets their hits burst further atoms, removes burst atoms and adds those to the chain
 * count, which returns to 0 once the board is still. Tests with views compare the recorded event
 * strings in order.
 */
#include "model/Grid.h"

#include "RecordingViews.h"
#include "model/NormalAtom.h"
#include "model/WallAtom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {
// The grid owns the atom, so the pointer is good only until the atom is removed or replaced or the
// board is cleared. The cell must be on the board: creation elsewhere returns null, which setLife
// would then be called on.
NormalAtom* placeNormal(Grid& grid, Position at, int life) {
    auto* atom = static_cast<NormalAtom*>(grid.createAtomAtGridPos(AtomType::Normal, at));
    atom->setLife(life);
    return atom;
}

// Steps until the board is still; returns the number of steps taken.
int runToStill(Grid& grid) {
    int steps = 0;
    // Tested before stepping, so a board that is already still gives 0. There is no step limit, so
    // the board has to come to rest.
    while (!grid.isFinished()) {
        grid.step();
        ++steps;
    }
    return steps;
}
} // namespace

TEST(Grid, NewAndClearedBoardsHaveNoCells) {
    Grid fresh;
    Grid cleared;
    cleared.createWithSize({3, 2});
    placeNormal(cleared, {1, 1}, 2);
    cleared.createAtomAtGridPos(AtomType::Wall, {0, 0});
    cleared.destroy();
    // A cleared board must behave like a new one. Without cells it counts as finished and solved,
    // and step reports stillness at once.
    for (Grid* grid : {&fresh, &cleared}) {
        EXPECT_EQ(grid->getSize(), (Position{0, 0}));
        EXPECT_FALSE(grid->containsGridPos({0, 0}));
        EXPECT_EQ(grid->getAtomAtGridPos({0, 0}), nullptr);
        EXPECT_TRUE(grid->isFinished());
        EXPECT_TRUE(grid->isSolved());
        EXPECT_EQ(grid->getNumberOfAtomsToExplode(), 0);
        EXPECT_EQ(grid->getNumberOfPlayerAtoms(0), 0);
        EXPECT_EQ(grid->getChainCount(), 0);
        EXPECT_EQ(grid->getMaxChain(), 0);
        EXPECT_TRUE(grid->step());
    }
    // Clearing keeps the world rectangle of the old size.
    EXPECT_EQ(cleared.getWorldMax(), (Position{40, 25}));
}

TEST(Grid, CriticalMassCountsNeighboursThatAreNotWalls) {
    Grid open;
    open.createWithSize({5, 8});
    // On this board a corner has 2 neighbours, an edge cell 3 and an inner cell 4.
    EXPECT_EQ(open.getCriticalMass({0, 0}), 2);
    EXPECT_EQ(open.getCriticalMass({0, 3}), 3);
    EXPECT_EQ(open.getCriticalMass({2, 3}), 4);
    EXPECT_EQ(open.getCriticalMass({4, 7}), 2);

    // (1, 3) is the left neighbour of (2, 3), whose count drops from 4 to 3.
    open.createAtomAtGridPos(AtomType::Wall, {1, 3});
    EXPECT_EQ(open.getCriticalMass({2, 3}), 3);
    // Other atoms, even burst ones, still count.
    placeNormal(open, {3, 3}, 1)->explode();
    EXPECT_EQ(open.getCriticalMass({2, 3}), 3);
    // Never below 2, even fenced in by walls.
    open.createAtomAtGridPos(AtomType::Wall, {1, 0});
    // Of the two neighbours only (0, 1) still counts, so 1 is raised to 2.
    EXPECT_EQ(open.getCriticalMass({0, 0}), 2);

    // A lone cell has no neighbours at all, and 0 is raised to 2 as well.
    Grid single;
    single.createWithSize({1, 1});
    EXPECT_EQ(single.getCriticalMass({0, 0}), 2);
}

TEST(Grid, PicksTheNearestCellWithTruncatingDivision) {
    Grid grid;
    grid.createWithSize({5, 8});
    struct Case {
        Position world;
        Position cell;
    };
    // The cases fit adding 7 and dividing by 15 toward zero: 23 gives 30 / 15 = 2 and 22 gives 29
    // / 15 = 1. Truncation widens cell 0 on the negative side: -21 gives -14 / 15 = 0, and -22 is
    // the first to give -1. The result is not clamped, so it can name a cell off the board.
    const Case cases[] = {
        {{23, 8}, {2, 1}}, {{22, 8}, {1, 1}},   {{-8, -21}, {0, 0}},
        {{7, 7}, {0, 0}},  {{-22, 0}, {-1, 0}}, {{60, 105}, {4, 7}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.pickGridAtWorldPos(c.world), c.cell) << describe(c.world);
    }
    Atom* atom = placeNormal(grid, {2, 1}, 4);
    EXPECT_EQ(grid.pickAtomAtWorldPos({23, 8}), atom);
    // 22 falls into the next column, and cell (1, 1) is empty.
    EXPECT_EQ(grid.pickAtomAtWorldPos({22, 8}), nullptr);
}

TEST(Grid, AtomsStandOnlyOnExactCellCentres) {
    Grid grid;
    grid.createWithSize({5, 8});
    Atom* atom = placeNormal(grid, {2, 1}, 4);
    EXPECT_EQ(atom->getWorldPosition(), (Position{30, 15}));
    EXPECT_EQ(grid.getAtomAtWorldPos({30, 15}), atom);
    // One unit off the centre already finds nothing, where picking would still choose the cell.
    EXPECT_EQ(grid.getAtomAtWorldPos({31, 15}), nullptr);
    EXPECT_EQ(grid.getAtomAtWorldPos({30, 14}), nullptr);
    // -15 and 75 are multiples of 15, but they stand for columns -1 and 5 of a board with columns
    // 0 to 4.
    EXPECT_EQ(grid.getAtomAtWorldPos({-15, 0}), nullptr);
    EXPECT_EQ(grid.getAtomAtWorldPos({75, 0}), nullptr);
}

TEST(Grid, WorldRectangleReachesTenUnitsPastTheOuterCentres) {
    Grid grid;
    grid.createWithSize({5, 8});
    EXPECT_EQ(grid.getWorldMin(), (Position{-10, -10}));
    // The last centres are 4 * 15 = 60 and 7 * 15 = 105, plus 10 on each axis. The limits
    // themselves belong to the rectangle.
    EXPECT_EQ(grid.getWorldMax(), (Position{70, 115}));
    EXPECT_TRUE(grid.containsWorldPos({-10, -10}));
    EXPECT_TRUE(grid.containsWorldPos({70, 115}));
    EXPECT_FALSE(grid.containsWorldPos({-11, 0}));
    EXPECT_FALSE(grid.containsWorldPos({71, 0}));
    EXPECT_FALSE(grid.containsWorldPos({0, 116}));
}

TEST(Grid, CreatingRefusesUnknownKindsAndCellsOffTheBoard) {
    Grid grid;
    grid.createWithSize({2, 2});
    // A refused creation returns null and must leave both the cell and the list of shots as they
    // were.
    EXPECT_EQ(grid.createAtomAtGridPos(static_cast<AtomType>(5), {0, 0}), nullptr);
    EXPECT_EQ(grid.createAtomAtGridPos(static_cast<AtomType>(-1), {0, 0}), nullptr);
    EXPECT_EQ(grid.createAtomAtGridPos(AtomType::Normal, {2, 0}), nullptr);
    EXPECT_EQ(grid.createAtomAtGridPos(AtomType::Normal, {0, -1}), nullptr);
    EXPECT_EQ(grid.getAtomAtGridPos({0, 0}), nullptr);
    EXPECT_EQ(grid.createProton(static_cast<ProtonType>(3)), nullptr);
    EXPECT_TRUE(grid.getProtons().empty());
}

TEST(Grid, AnAtomAddedOffTheBoardIsTakenAndDeleted) {
    ViewedBoard board({2, 2});
    // Ownership passes to the grid in addAtomAtGridPos even when the cell does not exist, so
    // outside must not be used or deleted after that call.
    auto* outside = new NormalAtom(&board.grid);
    outside->createView();
    // Counted after createView, so it includes the reference held by the atom that is about to go.
    const int held = board.views.referencesHeld();
    board.grid.addAtomAtGridPos(outside, {-1, 0});
    EXPECT_EQ(board.views.referencesHeld(), held - 1) << "the deleted atom let go of its view";
    EXPECT_EQ(board.grid.getNumberOfAtomsToExplode(), 0);
}

TEST(Grid, ReplacingAnAtomReportsTheOldOneBeforeDeletingIt) {
    ViewedBoard board({3, 3});
    auto& [views, grid] = board;
    grid.createAtomAtGridPos(AtomType::Wall, {1, 1});
    views.events.clear();

    Atom* replacement = grid.createAtomAtGridPos(AtomType::Normal, {1, 1});
    // The old atom is reported while it still exists, and its view is let go before the new atom
    // is announced. A view that tracks atoms by cell would otherwise see two on the same one.
    EXPECT_THAT(views.events, ElementsAre("grid atomDestroyed 1,1", "atom 1,1 unset",
                                          "grid atomCreated 1,1", "atom 1,1 set"));
    EXPECT_EQ(grid.getAtomAtGridPos({1, 1}), replacement);
    EXPECT_EQ(replacement->getType(), AtomType::Normal);
}

TEST(Grid, BoardOfWallsIsSolved) {
    Grid grid;
    grid.createWithSize({2, 2});
    grid.createAtomAtGridPos(AtomType::Wall, {0, 0});
    grid.createAtomAtGridPos(AtomType::Wall, {1, 1});
    // Neither walls nor the two empty cells count as something left to explode.
    EXPECT_TRUE(grid.isSolved());
    EXPECT_EQ(grid.getNumberOfAtomsToExplode(), 0);
    placeNormal(grid, {0, 1}, 1);
    EXPECT_FALSE(grid.isSolved());
    EXPECT_EQ(grid.getNumberOfAtomsToExplode(), 1);
}

// A row of four atoms of life 1: the tapped one's shot bursts the next, and so on, each burst
// removed in a later step.
TEST(Grid, ChainCountAddsUpAcrossTheStepsOfOneReaction) {
    Grid grid;
    grid.createWithSize({4, 1});
    for (int x = 0; x < 4; ++x) {
        placeNormal(grid, {x, 0}, 1);
    }
    grid.getAtomAtGridPos({0, 0})->tap();
    // The tap bursts the atom at once, so its four shots exist before the first step; the atom
    // itself stays until that step removes it.
    EXPECT_EQ(grid.getProtons().size(), 4u);

    // Only changes of the count are kept, each with the step in which it first shows.
    std::vector<int> readings;
    std::vector<int> readingSteps;
    int steps = 0;
    bool still = false;
    while (!still) {
        still = grid.step();
        ++steps;
        if (readings.empty() || readings.back() != grid.getChainCount()) {
            readings.push_back(grid.getChainCount());
            readingSteps.push_back(steps);
        }
        // The return value of step has to agree with isFinished after the same step.
        EXPECT_EQ(still, grid.isFinished());
        // ASSERT leaves the test, so a reaction that never ends fails instead of hanging.
        ASSERT_LT(steps, 1000);
    }
    // The first burst needs 15 steps to reach the next centre, later ones 14, because one move
    // falls into the step of the burst. The last left shot goes from 45 to -11 in 56 moves, the
    // first of them in step 43, so it ends in step 43 + 55 = 98.
    EXPECT_THAT(readings, ElementsAre(1, 2, 3, 4, 0));
    // Each burst's shots make their first move in the step of the burst, so the removals come
    // at steps 1, 15, 29 and 43; the last atom's left shot needs 56 moves to leave the board.
    EXPECT_THAT(readingSteps, ElementsAre(1, 15, 29, 43, 98));
    EXPECT_EQ(grid.getMaxChain(), 4);
    EXPECT_TRUE(grid.isSolved());

    // A later, smaller reaction counts from zero again and leaves maxChain alone.
    placeNormal(grid, {2, 0}, 1)->tap();
    // The tapped atom stands alone now, and its burst is removed in this first step.
    grid.step();
    EXPECT_EQ(grid.getChainCount(), 1);
    runToStill(grid);
    EXPECT_EQ(grid.getChainCount(), 0);
    EXPECT_EQ(grid.getMaxChain(), 4);
}

TEST(Grid, ShotsFiredDuringTheShotPassMoveInTheSameTick) {
    Grid grid;
    grid.createWithSize({3, 3});
    // The atom stands at (0, 15), so its right shot reaches the next centre, (15, 15), on the 15th
    // step.
    placeNormal(grid, {0, 1}, 1)->tap();
    placeNormal(grid, {1, 1}, 1);
    for (int i = 0; i < 15; ++i) {
        grid.step();
    }
    // The second atom burst in the 15th step; its four shots have already moved once.
    std::vector<std::pair<Position, Direction>> shots;
    for (const auto& proton : grid.getProtons()) {
        // Keeps only the second atom's shots. The first atom's up and down shots are still flying
        // at x = 0.
        if (proton->getPosition().x >= 14 && proton->getPosition().x <= 16) {
            shots.emplace_back(proton->getPosition(), proton->getDirection());
        }
    }
    // Each shot is one unit away from (15, 15). The order is part of the check: up, right, down,
    // left.
    EXPECT_THAT(shots, ElementsAre(std::pair{Position{15, 16}, Direction::Up},
                                   std::pair{Position{16, 15}, Direction::Right},
                                   std::pair{Position{15, 14}, Direction::Down},
                                   std::pair{Position{14, 15}, Direction::Left}));
    EXPECT_EQ(grid.getAtomAtGridPos({1, 1}), nullptr);
}

TEST(Grid, CopyHasTheCellsAndMaxChainButNoShotsOrView) {
    ViewedBoard board({3, 2});
    auto& [views, grid] = board;
    // This reaction runs to its end and leaves a maxChain of 1 for the copy to take over.
    placeNormal(grid, {0, 0}, 1)->tap();
    runToStill(grid);
    placeNormal(grid, {2, 1}, 3);
    grid.createAtomAtGridPos(AtomType::Wall, {1, 0});
    // The second reaction is stopped midway, so the source has shots and a chain count that the
    // copy must leave out.
    placeNormal(grid, {0, 1}, 1)->tap();
    grid.step();
    ASSERT_FALSE(grid.getProtons().empty());
    ASSERT_EQ(grid.getChainCount(), 1);
    // Taken just before copying, so a view made by the copy would raise the number.
    const int viewsBefore = views.viewsMade();

    Grid* copied = grid.copy();
    EXPECT_EQ(copied->getView(), nullptr);
    EXPECT_EQ(views.viewsMade(), viewsBefore);
    EXPECT_TRUE(copied->getProtons().empty());
    EXPECT_EQ(copied->getChainCount(), 0);
    EXPECT_EQ(copied->getMaxChain(), 1);
    EXPECT_EQ(copied->getSize(), grid.getSize());
    EXPECT_EQ(copied->getWorldMax(), grid.getWorldMax());
    const auto* life3 = static_cast<const NormalAtom*>(copied->getAtomAtGridPos({2, 1}));
    ASSERT_NE(life3, nullptr);
    // The copy must have an atom of its own, since both boards delete theirs.
    EXPECT_NE(life3, grid.getAtomAtGridPos({2, 1}));
    EXPECT_EQ(life3->getLife(), 3);
    EXPECT_EQ(life3->getGridPosition(), (Position{2, 1}));
    EXPECT_EQ(copied->getAtomAtGridPos({1, 0})->getType(), AtomType::Wall);
    EXPECT_EQ(copied->getAtomAtGridPos({0, 0}), nullptr);
    delete copied;
}

TEST(Grid, ViewHearsOfAtomsColumnByColumnAndIsReleased) {
    RecordingViewFactory views;
    {
        Grid grid;
        grid.createWithSize({2, 2});
        // Placed in another order than the one reported, so the events below cannot just follow
        // creation.
        placeNormal(grid, {1, 0}, 2);
        placeNormal(grid, {0, 1}, 2);
        placeNormal(grid, {0, 0}, 2);
        // Atoms created while the board has no view get none either.
        EXPECT_TRUE(views.events.empty());
        grid.createView();
        EXPECT_THAT(views.events, ElementsAre("grid set", "grid atomCreated 0,0", "atom 0,0 set",
                                              "grid atomCreated 0,1", "atom 0,1 set",
                                              "grid atomCreated 1,0", "atom 1,0 set"));
        // One reference for the board and one for each of its three atoms.
        EXPECT_EQ(views.referencesHeld(), 4);

        // Clearing the board lets go of the atoms' views without telling the board's view.
        views.events.clear();
        grid.destroy();
        EXPECT_THAT(views.events,
                    ElementsAre("atom 0,0 unset", "atom 0,1 unset", "atom 1,0 unset"));
        EXPECT_EQ(views.referencesHeld(), 1);
        views.events.clear();
    }
    // Leaving the inner scope destroyed the grid, which let go of the last view.
    EXPECT_THAT(views.events, ElementsAre("grid unset"));
    EXPECT_EQ(views.referencesHeld(), 0);
}

TEST(Grid, WithoutAFactoryNothingHasAView) {
    // No view factory is set up in this test, so createView has to leave the view null.
    Grid grid;
    grid.createWithSize({2, 1});
    grid.createView();
    EXPECT_EQ(grid.getView(), nullptr);
    Atom* atom = placeNormal(grid, {0, 0}, 1);
    atom->createView();
    EXPECT_EQ(atom->getView(), nullptr);
    // The burst, its shots and their removal must all work without a view to tell.
    atom->tap();
    EXPECT_EQ(grid.getProtons().front()->getView(), nullptr);
    runToStill(grid);
    EXPECT_TRUE(grid.isSolved());
}
