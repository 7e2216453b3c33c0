#include "common/ResourceFiles.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "puzzle/Puzzle.h"
#include "puzzle/Solver.h"
#include "puzzle/SolverState.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <sstream>
#include <string>

// The solver with its memo of solved positions against the solver without it, on many boards:
// every result the solver gives must be the same. QUILLORA_FULL_DIFFERENTIAL=1 in the
// environment runs the full counts (thousands of boards at one to four touches, hundreds at
// five); otherwise a share of them runs, a smaller one under the sanitizers.

namespace {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLORA_SLOW_BUILD 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUILLORA_SLOW_BUILD 1
#endif

bool isFullRun() {
    const char* full = std::getenv("QUILLORA_FULL_DIFFERENTIAL");
    return full != nullptr && std::string(full) == "1";
}

// One board in this many runs outside the full run.
#ifdef QUILLORA_SLOW_BUILD
constexpr int shareRun = 60;
#else
constexpr int shareRun = 8;
#endif

int boardsFor(int fullCount) {
    return isFullRun() ? fullCount : std::max(1, fullCount / shareRun);
}

std::string recordOf(const Grid& grid) {
    std::ostringstream out;
    grid.write(out);
    return out.str();
}

int tappableAtoms(const Grid& grid) {
    int count = 0;
    for (int x = 0; x < grid.getSize().x; ++x) {
        for (int y = 0; y < grid.getSize().y; ++y) {
            const Atom* atom = grid.getAtomAtGridPos({x, y});
            count += atom != nullptr && atom->canBeTapped() ? 1 : 0;
        }
    }
    return count;
}

// A board as the generator draws one for an attempt, with at most mostTouchable atoms to touch
// so that deep searches without the memo stay affordable.
std::unique_ptr<Grid> attemptBoard(std::mt19937& random, int mostTouchable) {
    while (true) {
        auto grid = std::make_unique<Grid>();
        const int columns = static_cast<int>(random() % 3) + 5;
        const int rows = static_cast<int>(random() % 5) + 5;
        grid->createWithSize({columns, rows});
        grid->randomize(random);
        if (grid->getNumberOfAtomsToExplode() > 0 && tappableAtoms(*grid) <= mostTouchable) {
            return grid;
        }
    }
}

// A small board filled cell by cell, unmirrored: more kinds of neighbourhood than the
// generator's mirrored boards give.
std::unique_ptr<Grid> scatteredBoard(std::mt19937& random) {
    auto grid = std::make_unique<Grid>();
    grid->createWithSize({static_cast<int>(random() % 4) + 2, static_cast<int>(random() % 4) + 2});
    for (int x = 0; x < grid->getSize().x; ++x) {
        for (int y = 0; y < grid->getSize().y; ++y) {
            const std::uint32_t draw = random() % 10;
            if (draw < 3) {
                continue;
            }
            const AtomType type =
                draw < 7 ? AtomType::Normal : (draw < 9 ? AtomType::Electric : AtomType::Wall);
            grid->createAtomAtGridPos(type, {x, y})->randomize(random);
        }
    }
    return grid;
}

struct Searched {
    bool found;
    int stateCount;
    std::int64_t totalStateCount;
    int maxDepth;
    std::vector<Solver::DepthStat> depthStats;
    Solver::DepthStat bestStats;
    std::vector<Position> taps;
    int depth;
    int maxChain;
    std::string boardAfter;
    std::int64_t hits;
};

Searched solved(const Grid& board, int limit, bool remembering, std::size_t memoBytes) {
    Solver solver;
    solver.setRemembering(remembering);
    solver.setMemoByteLimit(memoBytes);
    Searched result{};
    result.found = solver.solveIDS(&board, limit);
    result.stateCount = solver.getStateCount();
    result.totalStateCount = solver.getTotalStateCount();
    result.maxDepth = solver.getMaxDepth();
    result.depthStats = solver.getDepthStats();
    for (const std::int64_t hits : solver.getMemoFigures().hits) {
        result.hits += hits;
    }
    if (result.found) {
        const SolverState& best = *solver.getBest();
        result.bestStats = solver.getBestStats();
        result.taps = best.getTaps();
        result.depth = best.getDepth();
        result.maxChain = best.getMaxChain();
        result.boardAfter = recordOf(*best.getGrid());
    }
    return result;
}

// Solves with and without the memo and compares every result; gives the memo's hits.
std::int64_t expectSameWithMemo(const Grid& board, int limit,
                                std::size_t memoBytes = SolverMemo::defaultByteLimit) {
    const Searched plain = solved(board, limit, false, memoBytes);
    const Searched remembered = solved(board, limit, true, memoBytes);
    EXPECT_EQ(plain.hits, 0);
    EXPECT_EQ(remembered.found, plain.found);
    EXPECT_EQ(remembered.stateCount, plain.stateCount);
    EXPECT_EQ(remembered.totalStateCount, plain.totalStateCount);
    EXPECT_EQ(remembered.maxDepth, plain.maxDepth);
    EXPECT_EQ(remembered.depthStats, plain.depthStats);
    EXPECT_EQ(remembered.bestStats, plain.bestStats);
    EXPECT_EQ(remembered.taps, plain.taps);
    EXPECT_EQ(remembered.depth, plain.depth);
    EXPECT_EQ(remembered.maxChain, plain.maxChain);
    EXPECT_EQ(remembered.boardAfter, plain.boardAfter);
    return remembered.hits;
}

struct DepthCase {
    int depth;
    int fullCount;
    int mostTouchable;
};

void compareOnAttemptBoards(std::uint32_t seed, std::initializer_list<DepthCase> cases) {
    std::mt19937 random(seed);
    for (const DepthCase& c : cases) {
        std::int64_t hits = 0;
        for (int count = boardsFor(c.fullCount); count > 0; --count) {
            const auto board = attemptBoard(random, c.mostTouchable);
            SCOPED_TRACE(testing::Message() << "depth " << c.depth << ", board " << count);
            hits += expectSameWithMemo(*board, c.depth);
            if (testing::Test::HasFailure()) {
                return;
            }
        }
        if (c.depth >= 3) {
            EXPECT_GT(hits, 0) << "the memo never helped at depth " << c.depth;
        }
    }
}
} // namespace

TEST(SolverMemo, AttemptBoardsSolveTheSameToThreeTouches) {
    compareOnAttemptBoards(1, {{1, 2000, 63}, {2, 2000, 63}, {3, 2000, 40}});
}

TEST(SolverMemo, AttemptBoardsSolveTheSameAtFourTouches) {
    compareOnAttemptBoards(2, {{4, 2000, 20}});
}

TEST(SolverMemo, AttemptBoardsSolveTheSameAtFiveTouches) {
    compareOnAttemptBoards(3, {{5, 300, 11}});
}

TEST(SolverMemo, ScatteredBoardsSolveTheSame) {
    std::mt19937 random(4);
    for (int count = boardsFor(3000); count > 0; --count) {
        const auto board = scatteredBoard(random);
        const int depth = static_cast<int>(random() % 5) + 1;
        SCOPED_TRACE(testing::Message() << "depth " << depth << ", board " << count);
        expectSameWithMemo(*board, depth);
        if (HasFailure()) {
            return;
        }
    }
}

// The levels the generator keeps, solved again to the touches they record: every level of the
// shipped packs in the full run, otherwise a spread of them, the deepest the fewest.
TEST(SolverMemo, GeneratedLevelsSolveTheSame) {
    DirectoryResourceFiles files(QUILLORA_RESOURCES_DIR);
    setResourceFiles(&files);
    const bool full = isFullRun();
    // Of the levels of one to four touches, one in this many; five touches only in the full
    // run, where the attempt boards above stand in for them.
    const std::array<int, 6> spread = {1, shareRun, shareRun, shareRun, 8 * shareRun, 0};
    int seen = 0;
    for (int pack = 0; pack < 16 && !HasFailure(); ++pack) {
        std::array<char, 32> name{};
        std::snprintf(name.data(), name.size(), "data/puzzles/%03d.pack", pack);
        for (int index = 0; index < 100 && !HasFailure(); ++index) {
            Puzzle level;
            EXPECT_TRUE(level.loadFromPack(name.data(), index)) << name.data();
            const int depth = std::clamp(level.getSolution()->getDepth(), 1, 5);
            seen += 1;
            const int every = spread[static_cast<std::size_t>(depth)];
            if (!full && (every == 0 || seen % every != 0)) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "pack " << pack << " level " << index);
            expectSameWithMemo(*level.getGrid(), depth);
        }
    }
    setResourceFiles(nullptr);
}

// A memo far too small for the search replaces outcomes all the time; a board carrying a chain
// in from a touch already played makes the first solution win where the largest would not.
TEST(SolverMemo, ReplacedOutcomesAndCarriedChainsChangeNothing) {
    std::mt19937 random(5);
    for (int count = boardsFor(800); count > 0; --count) {
        auto board = attemptBoard(random, 16);
        const int depth = static_cast<int>(random() % 3) + 2;
        SCOPED_TRACE(testing::Message() << "depth " << depth << ", board " << count);
        expectSameWithMemo(*board, depth, 4096);
        for (int x = 0; x < board->getSize().x && !board->isSolved(); ++x) {
            Atom* atom = board->getAtomAtGridPos({x, 0});
            if (atom != nullptr && atom->canBeTapped()) {
                atom->tap();
                board->runToStill();
            }
        }
        if (!board->isSolved()) {
            expectSameWithMemo(*board, depth);
        }
        if (HasFailure()) {
            return;
        }
    }
}

// Two atoms of life two that never reach each other: the touches commute, so the positions
// after (a, b) and (b, a) are one, and the memo answers the second.
TEST(SolverMemo, CommutingTouchesMeetInTheMemo) {
    Grid board;
    board.createWithSize({3, 3});
    static_cast<NormalAtom*>(board.createAtomAtGridPos(AtomType::Normal, {0, 0}))->setLife(2);
    static_cast<NormalAtom*>(board.createAtomAtGridPos(AtomType::Normal, {2, 2}))->setLife(2);
    EXPECT_GT(expectSameWithMemo(board, 4), 0);
    Solver solver;
    ASSERT_TRUE(solver.solveIDS(&board, 4));
    const SolverMemo::Figures& figures = solver.getMemoFigures();
    EXPECT_GT(figures.kept, 0);
    EXPECT_GT(figures.entries, 0U);
    EXPECT_GT(figures.bytes, 0U);
}
