#include "BoardSketch.h"
#include "ai/AI.h"
#include "model/PlayerAtom.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {
const AI::AICandidate* findCandidate(const std::vector<AI::AICandidate>& candidates,
                                     const Position& position) {
    const auto found =
        std::find_if(candidates.begin(), candidates.end(),
                     [&](const AI::AICandidate& c) { return c.position == position; });
    return found == candidates.end() ? nullptr : &*found;
}
} // namespace

TEST(AICandidates, EveryCellOfAnEmptyBoardInBoardOrder) {
    Grid board;
    board.createWithSize({5, 8});
    const std::vector<AI::AICandidate> candidates = AI(0, AI::Expert).getCandidates(&board);
    ASSERT_EQ(candidates.size(), 40u);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        EXPECT_EQ(candidates[i].position,
                  (Position{static_cast<int>(i / 8), static_cast<int>(i % 8)}));
    }
    // Corners and edges own the board; every other seat has been wiped out (-10000 each). An
    // inner cell holds too little life for either: 1 for the mover, 0 for the others.
    struct Case {
        Position position;
        int score;
        int opponentsScore;
    };
    for (const Case& c :
         {Case{{0, 0}, 10000, -30000}, Case{{4, 7}, 10000, -30000}, Case{{0, 3}, 10000, -30000},
          Case{{2, 7}, 10000, -30000}, Case{{2, 3}, 1, 0}, Case{{1, 1}, 1, 0}}) {
        const AI::AICandidate* candidate = findCandidate(candidates, c.position);
        ASSERT_NE(candidate, nullptr);
        EXPECT_EQ(candidate->score, c.score) << c.position.x << "," << c.position.y;
        EXPECT_EQ(candidate->opponentsScore, c.opponentsScore)
            << c.position.x << "," << c.position.y;
    }
}

TEST(AICandidates, OnlyEmptyCellsAndOwnCellsAndTheBoardIsLeftAlone) {
    const std::vector<std::string> rows = {"# b2 * a3 .", "c1 . # . a2"};
    const auto board = sketchBoard(rows);
    const std::size_t shotsBefore = board->getProtons().size();
    const std::vector<AI::AICandidate> candidates = AI(0, AI::Expert).getCandidates(board.get());
    std::vector<Position> positions;
    for (const AI::AICandidate& c : candidates) {
        positions.push_back(c.position);
    }
    EXPECT_EQ(positions, (std::vector<Position>{{1, 0}, {3, 0}, {3, 1}, {4, 0}, {4, 1}}));
    EXPECT_EQ(describeBoard(*board), rows);
    EXPECT_EQ(board->getProtons().size(), shotsBefore);
}

TEST(AICandidates, ScoresATouchOnTheBoardTheChainReactionLeaves) {
    // Touching the critical corner (0, 0) bursts it; its shots claim (0, 1) and capture the
    // enemy at (1, 0), which bursts for seat 0 and fills the rest: seat 0 owns the board. Had
    // the reaction not run, the touched cell would be gone and seat 0 wiped out.
    const auto board = sketchBoard({". . .", "a1 b1 ."});
    const std::vector<AI::AICandidate> candidates = AI(0, AI::Expert).getCandidates(board.get());
    const AI::AICandidate* touch = findCandidate(candidates, {0, 0});
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->score, 10000);
    EXPECT_EQ(touch->opponentsScore, -30000);
    // A placement beside the enemy runs nothing: seat 0 holds 3 + 3 against 3.
    const AI::AICandidate* placement = findCandidate(candidates, {0, 1});
    ASSERT_NE(placement, nullptr);
    EXPECT_NE(placement->score, 10000);
}

TEST(AICandidates, MovesThatBurstNothingScoreAsIfPlayedOnACopy) {
    // Placements beside walls and opponents, touches on cells that survive them and one
    // critical touch, for two movers: each must score as the move played out on a copy.
    const auto board = sketchBoard({"a2 . # b1", ". a3 . c2", "# a1 b2 ."});
    for (const int mover : {0, 1}) {
        const std::vector<AI::AICandidate> candidates =
            AI(mover, AI::Expert).getCandidates(board.get());
        ASSERT_EQ(candidates.size(), mover == 0 ? 7u : 6u);
        for (const AI::AICandidate& candidate : candidates) {
            const std::unique_ptr<Grid> played = board->clone();
            if (Atom* own = played->getAtomAtGridPos(candidate.position)) {
                own->tap();
            } else {
                static_cast<PlayerAtom*>(
                    played->createAtomAtGridPos(AtomType::Player, candidate.position))
                    ->setPlayer(mover);
            }
            while (!played->isFinished() && !played->step() && played->getChainCount() <= 100) {
            }
            int opponents = 0;
            for (int seat = 0; seat < 4; ++seat) {
                opponents += seat == mover ? 0 : AI(seat, AI::Expert).getHeuristic(played.get());
            }
            const Position& p = candidate.position;
            EXPECT_EQ(candidate.score, AI(mover, AI::Expert).getHeuristic(played.get()))
                << mover << " at " << p.x << "," << p.y;
            EXPECT_EQ(candidate.opponentsScore, opponents) << mover << " at " << p.x << "," << p.y;
        }
    }
}

TEST(AICandidates, JudgesAReactionPastAHundredRemovedAtomsWhereItStands) {
    // Every cell critical for seat 0 but one of seat 1: a touch sets off a reaction that never
    // settles, so only the cap ends the trial.
    Grid board;
    board.createWithSize({10, 10});
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            auto* atom =
                static_cast<PlayerAtom*>(board.createAtomAtGridPos(AtomType::Player, {x, y}));
            atom->setPlayer(x == 9 && y == 9 ? 1 : 0);
            atom->setLife(1);
        }
    }
    const std::vector<AI::AICandidate> candidates = AI(0, AI::Expert).getCandidates(&board);
    const AI::AICandidate* touch = findCandidate(candidates, {0, 0});
    ASSERT_NE(touch, nullptr);

    const std::unique_ptr<Grid> replay = board.clone();
    replay->getAtomAtGridPos({0, 0})->tap();
    while (replay->getChainCount() <= 100) {
        ASSERT_FALSE(replay->step());
    }
    ASSERT_EQ(replay->getNumberOfPlayerAtoms(1), 1);
    EXPECT_EQ(touch->score, AI(0, AI::Expert).getHeuristic(replay.get()));
    EXPECT_EQ(touch->opponentsScore, AI(1, AI::Expert).getHeuristic(replay.get()) +
                                         AI(2, AI::Expert).getHeuristic(replay.get()) +
                                         AI(3, AI::Expert).getHeuristic(replay.get()));
    EXPECT_NE(touch->score, 10000);
}
