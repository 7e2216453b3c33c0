#include "BoardSketch.h"
#include "ai/AI.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {
// Draws 0, 1, 2, ... so that a run of picks shows how many moves the level chose among.
AI::RandomSource countingDraws() {
    return [next = 0L]() mutable { return next++; };
}

std::vector<Position> picks(AI::AILevel level, const std::vector<AI::AICandidate>& candidates,
                            int count) {
    const AI ai(0, level, countingDraws());
    std::vector<Position> chosen;
    for (int i = 0; i < count; ++i) {
        chosen.push_back(ai.chooseCandidate(candidates));
    }
    return chosen;
}

// Candidates at (i, 0) in the given order with the given scores and opponents' scores.
std::vector<AI::AICandidate> scored(const std::vector<std::pair<int, int>>& scores) {
    std::vector<AI::AICandidate> candidates;
    for (const auto& [score, opponentsScore] : scores) {
        candidates.push_back({{static_cast<int>(candidates.size()), 0}, score, opponentsScore});
    }
    return candidates;
}

std::set<std::pair<int, int>> asSet(const std::vector<Position>& positions) {
    std::set<std::pair<int, int>> set;
    for (const Position& p : positions) {
        set.insert({p.x, p.y});
    }
    return set;
}
} // namespace

TEST(AIChoice, HardTakesASecondScoreWithinThreeQuartersOfTheBest) {
    // Given out of order: 40, 40, 30, 30, 29 once sorted. 30 is exactly 0.75 of 40.
    const auto candidates = scored({{30, 0}, {40, 0}, {29, 0}, {40, 0}, {30, 0}});
    const std::vector<Position> chosen = picks(AI::Hard, candidates, 8);
    EXPECT_EQ(asSet(chosen), (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {3, 0}, {4, 0}}));
    // Draws 0..3 land on the four eligible moves, draw 4 wraps round to the first.
    EXPECT_EQ(chosen[4], chosen[0]);

    const auto below = scored({{29, 0}, {40, 0}, {29, 0}});
    EXPECT_EQ(asSet(picks(AI::Hard, below, 4)), (std::set<std::pair<int, int>>{{1, 0}}));
}

TEST(AIChoice, HardStopsAtTheThirdScore) {
    const auto candidates = scored({{40, 0}, {35, 0}, {33, 0}});
    EXPECT_EQ(asSet(picks(AI::Hard, candidates, 6)),
              (std::set<std::pair<int, int>>{{0, 0}, {1, 0}}));
}

TEST(AIChoice, ExpertTakesOnlyMovesEqualToTheBestInBothScores) {
    // Best: score 10, then the lowest opponents' score -5; (0, 0) and (3, 0) tie for it.
    const auto candidates = scored({{10, -5}, {10, -3}, {9, -50}, {10, -5}});
    EXPECT_EQ(asSet(picks(AI::Expert, candidates, 6)),
              (std::set<std::pair<int, int>>{{0, 0}, {3, 0}}));
}

TEST(AIChoice, MediumPicksFromTheBetterHalf) {
    const auto two = scored({{1, 0}, {5, 0}});
    EXPECT_EQ(asSet(picks(AI::Medium, two, 3)), (std::set<std::pair<int, int>>{{1, 0}}));
    const auto one = scored({{1, 0}});
    EXPECT_EQ(asSet(picks(AI::Medium, one, 2)), (std::set<std::pair<int, int>>{{0, 0}}));
    // Five moves: the better two (rounded down) are eligible.
    const auto five = scored({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    EXPECT_EQ(asSet(picks(AI::Medium, five, 6)), (std::set<std::pair<int, int>>{{4, 0}, {3, 0}}));
}

TEST(AIChoice, EasyPicksAnyMove) {
    const auto candidates = scored({{1, 0}, {50, 0}, {3, 0}});
    EXPECT_EQ(asSet(picks(AI::Easy, candidates, 3)),
              (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(AIChoice, NoMoveOrAnUnknownLevelGivesTheOrigin) {
    const auto candidates = scored({{1, 0}, {2, 0}});
    EXPECT_EQ(AI(0, static_cast<AI::AILevel>(4), countingDraws()).chooseCandidate(candidates),
              (Position{0, 0}));
    for (AI::AILevel level : {AI::Easy, AI::Medium, AI::Hard, AI::Expert}) {
        EXPECT_EQ(AI(0, level, countingDraws()).chooseCandidate({}), (Position{0, 0}));
    }
}

TEST(AIBestTap, ExpertOnAnEmptyBoardPlaysACornerOrAnEdge) {
    Grid board;
    board.createWithSize({5, 8});
    const AI ai(0, AI::Expert, countingDraws());
    std::vector<Position> chosen;
    for (int i = 0; i < 22; ++i) {
        chosen.push_back(ai.getBestTap(&board));
    }
    std::set<std::pair<int, int>> border;
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 8; ++y) {
            if (x == 0 || x == 4 || y == 0 || y == 7) {
                border.insert({x, y});
            }
        }
    }
    EXPECT_EQ(asSet(chosen), border);
}

TEST(AIBestTap, MediumOnAnEmptyBoardNeverPlaysInside) {
    // 40 moves, 22 of them tied at the top: the better half (20) holds border cells only.
    Grid board;
    board.createWithSize({5, 8});
    const AI ai(1, AI::Medium, countingDraws());
    for (int i = 0; i < 40; ++i) {
        const Position p = ai.getBestTap(&board);
        EXPECT_TRUE(p.x == 0 || p.x == 4 || p.y == 0 || p.y == 7) << p.x << "," << p.y;
    }
}

TEST(AIBestTap, MediumWithTwoMovesAlwaysTakesTheBetter) {
    // (1, 0) sits beside a critical enemy (mine 3, bonus 2 - 5: score 0); (2, 0) beside a
    // harmless one (mine 3, bonus 3 + 2: score 8). Random modulo 1 always picks the better.
    const auto board = sketchBoard({"b1 . . b2"});
    for (long draw : {0L, 1L, 7L}) {
        const AI ai(0, AI::Medium, [draw] { return draw; });
        ASSERT_EQ(ai.getCandidates(board.get()).size(), 2u);
        EXPECT_EQ(ai.getBestTap(board.get()), (Position{2, 0})) << draw;
    }
}

TEST(AIBestTap, NoLegalMoveGivesTheOrigin) {
    const auto board = sketchBoard({"# b2 c1", "d3 # *"});
    for (AI::AILevel level : {AI::Easy, AI::Medium, AI::Hard, AI::Expert}) {
        const AI ai(0, level, countingDraws());
        EXPECT_TRUE(ai.getCandidates(board.get()).empty());
        EXPECT_EQ(ai.getBestTap(board.get()), (Position{0, 0}));
    }
}

TEST(AIRandomTap, ChoosesAmongEmptyAndOwnCellsOnly) {
    const auto board = sketchBoard({"# b2 * a3 ."});
    const AI ai(0, AI::Easy, countingDraws());
    std::vector<Position> chosen;
    for (int i = 0; i < 4; ++i) {
        chosen.push_back(ai.getRandomTap(board.get()));
    }
    EXPECT_EQ(chosen, (std::vector<Position>{{3, 0}, {4, 0}, {3, 0}, {4, 0}}));

    const auto closed = sketchBoard({"# b2 *"});
    EXPECT_EQ(ai.getRandomTap(closed.get()), (Position{0, 0}));
}
