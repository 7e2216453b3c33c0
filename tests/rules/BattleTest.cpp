#include "rules/Battle.h"

#include "BoardSketch.h"
#include "model/PlayerAtom.h"

#include <gtest/gtest.h>

namespace {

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

} // namespace
