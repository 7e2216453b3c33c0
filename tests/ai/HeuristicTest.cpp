#include "BoardSketch.h"
#include "ai/AI.h"
#include "model/PlayerAtom.h"

#include <gtest/gtest.h>

namespace {
int heuristicFor(int seat, const std::vector<std::string>& rows) {
    return AI(seat, AI::Expert).getHeuristic(sketchBoard(rows).get());
}
} // namespace

TEST(AIPlayerAtomAt, FindsOnlyLivePlayerCells) {
    const auto board = sketchBoard({"a2 b1 # * ."});
    const AI ai(0, AI::Expert);
    EXPECT_EQ(ai.getPlayerAtomAt(board.get(), {0, 0})->getPlayer(), 0);
    EXPECT_EQ(ai.getPlayerAtomAt(board.get(), {1, 0})->getPlayer(), 1);
    EXPECT_EQ(ai.getPlayerAtomAt(board.get(), {2, 0}), nullptr);
    EXPECT_EQ(ai.getPlayerAtomAt(board.get(), {3, 0}), nullptr);
    EXPECT_EQ(ai.getPlayerAtomAt(board.get(), {4, 0}), nullptr);
    EXPECT_EQ(ai.getPlayerAtomAt(board.get(), {5, 0}), nullptr);
    EXPECT_EQ(ai.getPlayerAtomAt(board.get(), {-1, 0}), nullptr);
}

TEST(AINeighbors, AppendsLeftRightAboveBelowOnTheBoard) {
    const auto board = sketchBoard({". . .", ". . ."});
    const AI ai(0, AI::Expert);
    std::vector<Position> neighbors = {{9, 9}};
    ai.getNeighbors(board.get(), {1, 0}, neighbors);
    EXPECT_EQ(neighbors, (std::vector<Position>{{9, 9}, {0, 0}, {2, 0}, {1, 1}}));
    neighbors.clear();
    ai.getNeighbors(board.get(), {2, 1}, neighbors);
    EXPECT_EQ(neighbors, (std::vector<Position>{{1, 1}, {2, 0}}));
}

TEST(AIChainHeuristic, ScoresGroupsSetOffFromCriticalCells) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int expected;
    };
    const Case cases[] = {
        // The walk from (0, 0) reaches (1, 0) from both sides before taking it off the stack.
        {"square counted with one cell twice", {"a1 a1", "a1 a1"}, 10},
        {"line of three from a critical end", {"a1 a2 a3"}, 6},
        {"lone critical cell", {"a1 . a1"}, 0},
        {"an opponent splits the line", {"a1 b2 a1"}, 0},
        {"no critical cell to start from", {"a2 a3", "a3 a2"}, 0},
        {"opponent groups do not count", {"b1 b1", "b1 b1"}, 0},
        {"two groups", {"a1 a3 . a2 a1"}, 8},
    };
    const AI ai(0, AI::Expert);
    for (const Case& c : cases) {
        EXPECT_EQ(ai.chainHeuristic(sketchBoard(c.rows).get()), c.expected) << c.what;
    }
}

TEST(AIHeuristic, ScoresPlacementsAgainstOneHarmlessOpponent) {
    // One opponent cell of life 3 keeps theirs at 1, so the ordinary sum shows: a corner is
    // mine 3 and bonus 3 + 2, an edge mine 2 and bonus 2, an inner cell mine 1 and bonus 0.
    struct Case {
        const char* what;
        Position own;
        int life;
        int expected;
    };
    const Case cases[] = {
        {"corner", {0, 0}, 1, 8},
        {"edge", {0, 3}, 2, 4},
        {"inner", {2, 2}, 3, 1},
    };
    for (const Case& c : cases) {
        auto board = sketchBoard({". . . . .", ". . . . .", ". . . . .", ". . b3 . .", ". . . . .",
                                  ". . . . .", ". . . . .", ". . . . ."});
        auto* atom = static_cast<PlayerAtom*>(board->createAtomAtGridPos(AtomType::Player, c.own));
        ASSERT_EQ(atom->getLife(), c.life) << c.what;
        EXPECT_EQ(AI(0, AI::Expert).getHeuristic(board.get()), c.expected) << c.what;
    }
}

TEST(AIHeuristic, OwningOrLosingTheBoardOverridesTheSum) {
    EXPECT_EQ(heuristicFor(0, {"a2 . .", ". . ."}), 10000);
    EXPECT_EQ(heuristicFor(0, {"a3 . .", ". . ."}), 4);
    EXPECT_EQ(heuristicFor(0, {"b2 . .", ". . ."}), -10000);
    EXPECT_EQ(heuristicFor(0, {"b3 . .", ". . ."}), 0);
    EXPECT_EQ(heuristicFor(2, {"a4 b4 .", ". . ."}), 0);
    EXPECT_EQ(heuristicFor(1, {"a3 b4 .", "a3 . ."}), -10000);
}

TEST(AIHeuristic, CriticalEnemyNeighboursCancelThePositionBonus) {
    // (0, 0) is a corner next to a critical enemy: 2 - 5 instead of 3 + 2. From the other
    // side, the enemy's edge cell (1, 0) gets 3 - 5.
    const std::vector<std::string> rows = {". . .", "a1 b1 ."};
    EXPECT_EQ(heuristicFor(0, rows), 3 - 3);
    EXPECT_EQ(heuristicFor(1, rows), 3 - 2);
    // Two critical enemies around one edge cell each take their share.
    EXPECT_EQ(heuristicFor(0, {". . .", "b1 a2 b1"}), 2 + 2 * (3 - 5));
}

TEST(AIHeuristic, AddsChainsLifeAndBonusOnAMixedBoard) {
    const std::vector<std::string> rows = {". . .", "a1 a2 b1", "a1 . ."};
    // Seat 0: chain 2 * 3, mine 3 + 3 + 2, bonus 5 + 4 - 1.
    EXPECT_EQ(heuristicFor(0, rows), 22);
    // Seat 1: no chain, mine 3, bonus 2 + 2 for a critical edge cell.
    EXPECT_EQ(heuristicFor(1, rows), 7);
}
