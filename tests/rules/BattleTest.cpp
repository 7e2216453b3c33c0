#include "rules/Battle.h"

#include "BoardSketch.h"
#include "model/PlayerAtom.h"

#include <gtest/gtest.h>

namespace {

// Steps the move's chain reaction, judging after every step, until the judgement is not
// Running or the steps run out.
Battle::Verdict runReaction(Battle& battle, Grid& board, int stepLimit = 20000) {
    Battle::Verdict verdict = Battle::Verdict::Running;
    for (int step = 0; step < stepLimit && verdict == Battle::Verdict::Running; ++step) {
        board.step();
        verdict = battle.judge(board);
    }
    return verdict;
}

TEST(BattleRules, AMoveGoesOnAnEmptyPositionOrALiveCellOfTheMover) {
    const auto board = sketchBoard({"# b2 * a3 .", "c1 . # . a2"});
    struct Case {
        Position at;
        bool legal;
        const char* what;
    };
    for (const Case& c :
         {Case{{1, 0}, true, "empty"}, Case{{3, 1}, true, "own cell"},
          Case{{4, 0}, true, "own cell"}, Case{{0, 1}, false, "wall"},
          Case{{1, 1}, false, "another player's cell"}, Case{{2, 1}, false, "a burst cell"},
          Case{{5, 0}, false, "off the board"}, Case{{0, -1}, false, "off the board"}}) {
        EXPECT_EQ(Battle::isLegal(*board, 0, c.at), c.legal) << c.what;
    }
    EXPECT_TRUE(Battle::isLegal(*board, 2, {0, 0})) << "seat 2's own cell";
}

TEST(BattleRules, AMoveIsTheCurrentPlayersAndARefusedOneChangesNothing) {
    const auto board = sketchBoard({". . .", "b2 . ."});
    Battle battle;
    EXPECT_FALSE(battle.play(*board, {0, 0}));
    EXPECT_FALSE(battle.getSeat(0).hasPlayed);
    EXPECT_EQ(describeBoard(*board), (std::vector<std::string>{". . .", "b2 . ."}));

    ASSERT_TRUE(battle.play(*board, {2, 0}));
    EXPECT_TRUE(battle.getSeat(0).hasPlayed);
    EXPECT_EQ(describeBoard(*board), (std::vector<std::string>{". . .", "b2 . a1"}))
        << "a corner cell starts one hit short of bursting";
    EXPECT_EQ(battle.judge(*board), Battle::Verdict::NextTurn);
    battle.nextPlayer();
    EXPECT_EQ(battle.getCurrentPlayer(), 1);
    ASSERT_TRUE(battle.play(*board, {0, 0}));
    EXPECT_EQ(describeBoard(*board), (std::vector<std::string>{". . .", "b1 . a1"}));
}

TEST(BattleRules, AShortReactionIsJudgedOnlyOnceTheBoardIsStill) {
    // Player 1's burst claims the empty cell beside it; its shot takes a few steps to get there.
    const auto board = sketchBoard({"a1 . b1"});
    Battle battle;
    battle.setSeat(1, {.hasPlayed = true});
    ASSERT_TRUE(battle.play(*board, {0, 0}));
    int steps = 0;
    Battle::Verdict verdict = Battle::Verdict::Running;
    while (verdict == Battle::Verdict::Running && steps < 1000) {
        board->step();
        verdict = battle.judge(*board);
        steps += 1;
        if (verdict == Battle::Verdict::Running) {
            EXPECT_FALSE(board->isFinished());
            EXPECT_EQ(battle.getSeat(0).atomCount, 0) << "nothing counted while it runs";
        }
    }
    EXPECT_TRUE(board->isFinished());
    EXPECT_GT(steps, 1);
}

TEST(BattleRules, APlayerWhoseShotsWereAllThatWasLeftOfThemPlaysOnWithTheCellsTheyWon) {
    // Player 1's reaction bursts more than 25 cells and, for a moment, every cell of theirs; it
    // settles with six cells of player 1, and player 2's cell behind the wall is left alone.
    const auto board = sketchBoard({"a1 a1 a1 # b3", "b1 a2 a1 a1 #"});
    Battle battle;
    battle.setSeat(1, {.hasPlayed = true});
    battle.setSeat(2, {.eliminated = true});
    battle.setSeat(3, {.eliminated = true});
    ASSERT_TRUE(battle.play(*board, {0, 1}));
    ASSERT_EQ(runReaction(battle, *board), Battle::Verdict::NextTurn);
    EXPECT_EQ(describeBoard(*board), (std::vector<std::string>{". a2 a1 # b3", "a1 a1 a1 a1 #"}));
    EXPECT_FALSE(battle.getSeat(0).eliminated);
    EXPECT_EQ(battle.getSeat(0).atomCount, 6);

    battle.nextPlayer();
    ASSERT_TRUE(battle.play(*board, {0, 1}));
    EXPECT_EQ(runReaction(battle, *board), Battle::Verdict::NextTurn)
        << "player 2's second cell does not win against player 1's six";
    battle.nextPlayer();
    EXPECT_EQ(battle.getCurrentPlayer(), 0);
}

TEST(BattleRules, AReactionThatNeverSettlesEndsWithTheMoverWinning) {
    struct Case {
        std::vector<std::string> rows;
        Position move;
        const char* what;
    };
    // Every cell of a 2 × 2 board holds its most: a touch adds more than the board can keep.
    for (const Case& c : {Case{{"a1 a1", "a1 b1"}, {0, 1}, "player 1 holds one cell at a time"},
                          Case{{"a1 a2", "a1 b1"}, {0, 0}, "only player 1's shots are left"}}) {
        const auto board = sketchBoard(c.rows);
        Battle battle;
        battle.setSeat(1, {.hasPlayed = true});
        ASSERT_TRUE(battle.play(*board, c.move));
        EXPECT_EQ(runReaction(battle, *board), Battle::Verdict::Won) << c.what;
        EXPECT_EQ(battle.getWinner(), 0) << c.what;
        EXPECT_FALSE(board->isFinished()) << c.what;
    }
}

} // namespace
