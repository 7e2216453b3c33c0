/*
 * Plays puzzle rounds on small hand-made grids, without a screen: a test sets the number of
 * touches with replay, sends taps, and passes elapsed seconds to judge. A tap that hits an atom
 * spends a touch, unless an armed bomb takes it, and judge answers None while a reaction runs or
 * the outcome is still open. The tests also pin how endLevel silences the verdict and addTouch
 * reopens the level.
 */
#include "rules/PuzzleRound.h"

#include "model/ElectricAtom.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"

#include <gtest/gtest.h>

namespace {

TEST(PuzzleRoundRules, ThePowerUpWindowOffersFollowTheSolution) {
    struct Case {
        int length;
        int hintsShown;
        int offeredStep;
        int baseCost;
        bool bomb;
    };
    // The offered step is the one after the hints already shown, or 0 when that would be the last
    // step: length 3 offers step 2 after one hint and 0 after two.
    for (const Case& c : {Case{1, 0, 0, 7, false}, Case{2, 0, 1, 6, true}, Case{3, 1, 2, 6, true},
                          Case{3, 2, 0, 6, true}, Case{4, 3, 0, 5, true}, Case{5, 0, 1, 5, true}}) {
        PuzzleRound round;
        round.replay(c.length);
        for (int i = 0; i < c.hintsShown; ++i) {
            round.showNextHint();
        }
        SCOPED_TRACE(std::to_string(c.length) + " touches, " + std::to_string(c.hintsShown) +
                     " hints");
        EXPECT_EQ(round.getOfferedHintStep(), c.offeredStep);
        EXPECT_EQ(round.getPowerUpBaseCost(), c.baseCost);
        EXPECT_EQ(round.canOfferBomb(), c.bomb);
        EXPECT_TRUE(round.canShowHint());
        EXPECT_EQ(round.getPowerUpsUsed(), c.hintsShown);
    }
}

TEST(PuzzleRoundRules, AnArmedBombTakesTheNextTapOnTheBoardWithoutSpendingATouch) {
    Grid board;
    board.createWithSize({3, 3});
    static_cast<NormalAtom*>(board.createAtomAtGridPos(AtomType::Normal, {1, 1}))->setLife(4);
    PuzzleRound round;
    round.replay(1);
    round.armBomb();
    EXPECT_EQ(round.tap(board, {3, 0}), PuzzleRound::Tap::Refused);
    EXPECT_TRUE(round.isBombMode()) << "a tap off the board keeps the bomb armed";

    // The bomb replaces the life-4 atom with an ElectricAtom of life 1, so the next touch sets it
    // off.
    EXPECT_EQ(round.tap(board, {1, 1}), PuzzleRound::Tap::BombPlaced);
    const auto* bomb = dynamic_cast<const ElectricAtom*>(board.getAtomAtGridPos({1, 1}));
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->getLife(), 1);
    EXPECT_FALSE(round.isBombMode());
    EXPECT_EQ(round.getTouchesLeft(), 1);

    EXPECT_EQ(round.tap(board, {0, 0}), PuzzleRound::Tap::Refused) << "an empty position";
    EXPECT_EQ(round.tap(board, {1, 1}), PuzzleRound::Tap::Touched);
    EXPECT_EQ(round.getTouchesLeft(), 0);
    EXPECT_EQ(round.tap(board, {1, 1}), PuzzleRound::Tap::Refused) << "while it bursts";
}

TEST(PuzzleRoundRules, OneMoreTouchAfterALossIsJudgedOnTheFirstStillFrame) {
    Grid board;
    board.createWithSize({2, 2});
    static_cast<NormalAtom*>(board.createAtomAtGridPos(AtomType::Normal, {0, 0}))->setLife(2);
    PuzzleRound round;
    round.replay(1);
    ASSERT_EQ(round.tap(board, {0, 0}), PuzzleRound::Tap::Touched);
    // Time adds up over the calls: 0.15 and 0.05 reach the limit without passing it, and the next
    // 0.01 passes it.
    EXPECT_EQ(round.judge(board, 0.15f), PuzzleRound::Verdict::None);
    EXPECT_EQ(round.judge(board, 0.05f), PuzzleRound::Verdict::None) << "0.2 s is not enough";
    EXPECT_EQ(round.judge(board, 0.01f), PuzzleRound::Verdict::Failed);
    round.endLevel();
    EXPECT_EQ(round.judge(board, 1), PuzzleRound::Verdict::None);

    round.addTouch();
    EXPECT_FALSE(round.isLevelOver());
    EXPECT_EQ(round.judge(board, 0.01f), PuzzleRound::Verdict::None)
        << "a touch left keeps an unsolved board in play";
    ASSERT_EQ(round.tap(board, {0, 0}), PuzzleRound::Tap::Touched);
    // Judging before each step keeps these calls inside the reaction. The call after the loop
    // therefore sees the first still frame, and 0.01 s is enough there for Solved.
    while (!board.isFinished()) {
        EXPECT_EQ(round.judge(board, 0.01f), PuzzleRound::Verdict::None);
        board.step();
    }
    EXPECT_EQ(round.judge(board, 0.01f), PuzzleRound::Verdict::Solved);
}

} // namespace
