#include "BoardSnapshot.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "model/PlayerAtom.h"

#include <gtest/gtest.h>
#include <memory>

// The quick ticks against the one-unit ticks: the same touches on two copies of one random
// board, compared after every tick or after every chain reaction.

namespace {
using Stepping = Grid::Stepping;

struct Pair {
    std::unique_ptr<Grid> quick;
    std::unique_ptr<Grid> oneUnit;
};

Pair copiesOf(const Grid& board) {
    Pair pair{board.clone(), board.clone()};
    pair.oneUnit->setStepping(Stepping::OneUnit);
    return pair;
}

// Touches the same cell on both boards; false when nothing is left to touch.
bool touchBoth(Grid& quick, Grid& oneUnit, std::mt19937& random) {
    const Atom* picked = pickTouch(oneUnit, random);
    if (picked == nullptr) {
        return false;
    }
    const Position at = picked->getGridPosition();
    quick.getAtomAtGridPos(at)->tap();
    oneUnit.getAtomAtGridPos(at)->tap();
    return true;
}

void fireStrayShotsOnBoth(Grid& quick, Grid& oneUnit, std::mt19937& random) {
    std::mt19937 twin = random;
    fireStrayShots(quick, random);
    fireStrayShots(oneUnit, twin);
}

// Steps both boards until the one-unit one is still, or for at most tickLimit ticks,
// comparing them after every tick.
void expectSameTicks(Grid& quick, Grid& oneUnit, int tickLimit, int chainLimit = 0) {
    for (int tick = 1; tick <= tickLimit; ++tick) {
        const bool quickStill = quick.step();
        const bool oneUnitStill = oneUnit.step();
        ASSERT_EQ(snapshotOf(quick), snapshotOf(oneUnit)) << "after tick " << tick << "\nquick:\n"
                                                          << describe(quick) << "one unit:\n"
                                                          << describe(oneUnit);
        ASSERT_EQ(quickStill, oneUnitStill) << "after tick " << tick;
        ASSERT_EQ(quick.isFinished(), oneUnit.isFinished());
        if (oneUnitStill || (chainLimit > 0 && oneUnit.getChainCount() > chainLimit)) {
            return;
        }
    }
}
} // namespace

TEST(QuickStepping, EveryTickOfPuzzleBoardsIsTheOneUnitTick) {
    for (std::uint32_t seed = 0; seed < 4000; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        Grid board;
        drawPuzzleBoard(board, random);
        Pair pair = copiesOf(board);
        for (int touch = 0; touch < 4 && touchBoth(*pair.quick, *pair.oneUnit, random); ++touch) {
            if (random() % 4 == 0) {
                fireStrayShotsOnBoth(*pair.quick, *pair.oneUnit, random);
            }
            expectSameTicks(*pair.quick, *pair.oneUnit, 5000);
            ASSERT_FALSE(testing::Test::HasFatalFailure());
            ASSERT_EQ(pair.quick->isSolved(), pair.oneUnit->isSolved());
        }
    }
}

// Runs a whole reaction at once on both boards, the way the solver does, sometimes after a
// few single ticks and a change of stepping in the middle of the reaction.
void expectSameReaction(Grid& quick, Grid& oneUnit, std::mt19937& random) {
    const int singleTicks = random() % 3 == 0 ? static_cast<int>(random() % 40) : 0;
    if (random() % 5 == 0) {
        quick.setStepping(Stepping::OneUnit);
    }
    for (int tick = 0; tick < singleTicks && !oneUnit.isFinished(); ++tick) {
        quick.step();
        oneUnit.step();
    }
    quick.setStepping(Stepping::Quick);
    ASSERT_EQ(quick.runToStill(), oneUnit.runToStill());
    ASSERT_EQ(snapshotOf(quick), snapshotOf(oneUnit)) << "quick:\n"
                                                      << describe(quick) << "one unit:\n"
                                                      << describe(oneUnit);
    ASSERT_TRUE(quick.isFinished());
}

// The quick board is a scratch board reused through copyInto, as in the solver.
TEST(QuickStepping, WholeReactionsOfPuzzleBoardsEndAsWithOneUnitTicks) {
    Grid quick;
    for (std::uint32_t seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed + 100000);
        Grid board;
        drawPuzzleBoard(board, random);
        board.copyInto(quick);
        const std::unique_ptr<Grid> oneUnit = board.clone();
        oneUnit->setStepping(Stepping::OneUnit);
        ASSERT_EQ(snapshotOf(quick), snapshotOf(*oneUnit));
        for (int touch = 0; touch < 4 && touchBoth(quick, *oneUnit, random); ++touch) {
            if (random() % 4 == 0) {
                fireStrayShotsOnBoth(quick, *oneUnit, random);
            }
            expectSameReaction(quick, *oneUnit, random);
            ASSERT_FALSE(testing::Test::HasFatalFailure());
        }
    }
}

// Player shots claim cells while ordinary shots fly across them. Battle reactions need not
// settle, so only those that settle within a bound on the one-unit board are played whole.
TEST(QuickStepping, WholeReactionsOfBattleBoardsEndAsWithOneUnitTicks) {
    for (std::uint32_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed + 150000);
        Grid board;
        drawBattleBoard(board, random);
        Pair pair = copiesOf(board);
        if (!touchBoth(*pair.quick, *pair.oneUnit, random)) {
            continue;
        }
        const std::unique_ptr<Grid> trial = pair.oneUnit->clone();
        for (int tick = 0; tick < 3000 && !trial->isFinished(); ++tick) {
            trial->step();
        }
        if (trial->isFinished()) {
            expectSameReaction(*pair.quick, *pair.oneUnit, random);
        }
    }
}

// Battle boards: player shots that claim cells while other shots fly, and moves made every
// few ticks, so that cells are touched and placed in the middle of reactions; at the end a
// reaction cut off past a hundred removals, as the battle AI cuts them.
TEST(QuickStepping, EveryTickOfBattleBoardsIsTheOneUnitTick) {
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed + 200000);
        Grid board;
        drawBattleBoard(board, random);
        Pair pair = copiesOf(board);
        for (int move = 0; move < 6; ++move) {
            const Position& size = board.getSize();
            const Position at = {static_cast<int>(random() % std::uint32_t(size.x)),
                                 static_cast<int>(random() % std::uint32_t(size.y))};
            const int seat = static_cast<int>(random() % 4);
            for (Grid* grid : {pair.quick.get(), pair.oneUnit.get()}) {
                if (Atom* atom = grid->getAtomAtGridPos(at)) {
                    atom->tap();
                } else {
                    static_cast<PlayerAtom*>(grid->createAtomAtGridPos(AtomType::Player, at))
                        ->setPlayer(seat);
                }
            }
            expectSameTicks(*pair.quick, *pair.oneUnit, static_cast<int>(random() % 60) + 1);
            ASSERT_FALSE(testing::Test::HasFatalFailure());
        }
        expectSameTicks(*pair.quick, *pair.oneUnit, 3000, 100);
    }
}

// After one tick of a reaction, with nothing left but the burst atom's four shots leaving the
// board together on their eleventh move: the ticks in between, which the quick run does not
// play, still read the chain count of 1.
TEST(QuickStepping, WholeReactionReadsTheChainCountOfTheTicksItSkips) {
    for (const Stepping stepping : {Stepping::Quick, Stepping::OneUnit}) {
        Grid grid;
        grid.setStepping(stepping);
        grid.createWithSize({1, 1});
        static_cast<NormalAtom*>(grid.createAtomAtGridPos(AtomType::Normal, {0, 0}))->setLife(1);
        grid.getAtomAtGridPos({0, 0})->tap();
        EXPECT_FALSE(grid.step());
        EXPECT_EQ(grid.getChainCount(), 1);
        EXPECT_EQ(grid.runToStill(), 1);
        EXPECT_EQ(grid.getChainCount(), 0);
        EXPECT_EQ(grid.getMaxChain(), 1);
    }
}
