/*
 * Checks generated levels by replaying them on a real board, solving them again and comparing
 * their bytes. The helper generated() builds one level from a seed, removedByLastTouch() plays its
 * recorded solution, and Recorder collects what generateAndSave reports. The tests cover the
 * properties of a level, the repeatability of the random draws, the file names, and the writing of
 * a range of seeds to a directory. Fixed seeds make a failure repeatable.
 */
#include "LevelFixtures.h"
#include "ScratchDirectory.h"
#include "model/Grid.h"
#include "puzzle/GenerationObserver.h"
#include "puzzle/LevelFiles.h"
#include "puzzle/Puzzle.h"
#include "puzzle/Solver.h"
#include "puzzle/SolverState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {
// Adds up the attempts and solver states over a whole run, and keeps seeds and paths in the order
// reported.
struct Recorder : GenerationObserver {
    void attemptMade(std::int64_t solverStates) override {
        attempts += 1;
        states += solverStates;
    }
    void levelSaved(int seed, const std::string& path, const Puzzle&) override {
        saved.emplace_back(seed, path);
    }
    void levelNotSaved(int seed, const std::string& path) override {
        notSaved.emplace_back(seed, path);
    }

    int attempts = 0;
    std::int64_t states = 0;
    std::vector<std::pair<int, std::string>> saved;
    std::vector<std::pair<int, std::string>> notSaved;
};

std::unique_ptr<Puzzle> generated(std::uint32_t seed, int maxDepth, int minDifficulty) {
    // A new engine for each call makes the level depend on the three arguments alone, not on
    // earlier calls.
    std::mt19937 random(seed);
    auto puzzle = std::make_unique<Puzzle>();
    puzzle->generate(random, maxDepth, minDifficulty);
    return puzzle;
}

// Plays the recorded touches one by one, each reaction to its end; returns the atoms that the
// last touch removed.
int removedByLastTouch(const Puzzle& puzzle) {
    // The touches are played on a copy, because the caller still compares the puzzle's own board
    // afterwards.
    const std::unique_ptr<Grid> board = puzzle.getGrid()->clone();
    int removed = 0;
    for (const Position& tap : puzzle.getSolution()->getTaps()) {
        // Checked before each touch, so a solution with touches left over after the board is
        // solved fails here.
        EXPECT_FALSE(board->isSolved());
        Atom* atom = board->getAtomAtGridPos(tap);
        if (atom == nullptr || !atom->canBeTapped()) {
            ADD_FAILURE() << "no cell to touch at " << tap.x << "," << tap.y;
            // No count of burstable cells can equal -1, so the caller's comparison fails too.
            return -1;
        }
        const int before = board->getNumberOfAtomsToExplode();
        atom->tap();
        // The reaction must end before cells are counted or the next touch is made; otherwise
        // bursts still under way would be missed.
        board->runToStill();
        // Overwritten on each pass, so the value left at the end belongs to the last touch. With
        // no touches it stays 0.
        removed = before - board->getNumberOfAtomsToExplode();
    }
    EXPECT_TRUE(board->isSolved());
    EXPECT_EQ(board->getMaxChain(), puzzle.getSolution()->getMaxChain());
    return removed;
}
} // namespace

TEST(Generator, LevelsKeepEveryPromise) {
    struct Case {
        int maxDepth;
        int minDifficulty;
        std::uint32_t seeds;
    };
    // Makes 20 + 20 + 4 levels; the deeper search gets fewer seeds.
    for (const Case c : {Case{2, 0, 20}, Case{2, 600, 20}, Case{3, 800, 4}}) {
        for (std::uint32_t seed = 0; seed < c.seeds; ++seed) {
            SCOPED_TRACE(testing::Message() << "depth " << c.maxDepth << " seed " << seed);
            const auto puzzle = generated(seed, c.maxDepth, c.minDifficulty);
            const Grid& board = *puzzle->getGrid();
            const SolverState& solution = *puzzle->getSolution();
            const int burstable = board.getNumberOfAtomsToExplode();
            EXPECT_GE(solution.getDepth(), 1);
            EXPECT_LE(solution.getDepth(), c.maxDepth);
            EXPECT_EQ(solution.getMaxChain(), burstable);
            // The last touch must remove as many cells as the board had at the start. The earlier
            // touches therefore burst nothing and merely prepare the one chain that clears the
            // board.
            EXPECT_EQ(removedByLastTouch(*puzzle), burstable);
            EXPECT_GE(puzzle->getDifficulty(), c.minDifficulty);
            EXPECT_LE(puzzle->getDifficulty(), 1000);
            EXPECT_LE(board.getSize().x, 7);
            EXPECT_LE(board.getSize().y, 9);

            // The recorded solution is the solver's, and the difficulty the share of chained
            // touch sequences of its length that did not clear the board.
            Solver solver;
            // Searches the starting board afresh. It must succeed before getBest() and its
            // statistics are read, hence the assertion.
            ASSERT_TRUE(solver.solveIDS(&board, c.maxDepth));
            EXPECT_EQ(solver.getBest()->getTaps(), solution.getTaps());
            const Solver::DepthStat& stats = solver.getBestStats();
            // Integer division rounds the solved share down: 1 solving sequence out of 62 gives
            // 1000 - 16 = 984. With no chained sequence the difficulty is 0, which also avoids
            // dividing by zero.
            EXPECT_EQ(puzzle->getDifficulty(),
                      stats.chained > 0 ? 1000 - stats.solved * 1000 / stats.chained : 0);
        }
    }
}

TEST(Generator, TheSameSeedMakesTheSameLevel) {
    for (const std::uint32_t seed : {3u, 4u, 11u}) {
        EXPECT_EQ(recordOf(*generated(seed, 2, 300)), recordOf(*generated(seed, 2, 300)));
    }
    // The engine's state at the call is all that counts: the draws of one level leave the
    // engine where the next level starts.
    std::mt19937 shared(7);
    Puzzle first;
    Puzzle second;
    first.generate(shared, 2, 0);
    // A copy of the engine taken between the two levels; drawing from it again must repeat the
    // second level. The copy is const, so another one is made for the draws.
    const std::mt19937 afterFirst = shared;
    second.generate(shared, 2, 0);
    std::mt19937 resumed = afterFirst;
    Puzzle again;
    again.generate(resumed, 2, 0);
    EXPECT_EQ(recordOf(second), recordOf(again));
}

// Pins the draw order: board sizes, then the random board, attempt after attempt.
TEST(Generator, SeedsGiveTheirKnownLevels) {
    // Any change in the number or order of random draws, or in the difficulty calculation, can
    // alter these names and with them the level that belongs to a seed.
    EXPECT_EQ(generated(4, 2, 0)->getLevelFileName(4), "/T02_A22_D0984_4.lvl");
    EXPECT_EQ(generated(11, 2, 0)->getLevelFileName(11), "/T02_A04_D0500_11.lvl");
    const auto deeper = generated(2, 3, 500);
    EXPECT_EQ(deeper->getLevelFileName(2), "/T03_A10_D0984_2.lvl");
    EXPECT_EQ(deeper->getGrid()->getSize(), (Position{5, 6}));
}

TEST(Generator, LevelFileNameCarriesTouchesCellsDifficultyAndSeed) {
    const auto puzzle = generated(5, 2, 0);
    // The seed in the name is the argument, not the 5 the level was made from. Touches and cells
    // are padded to two digits and the difficulty to four, while the seed is written unpadded with
    // its sign.
    EXPECT_EQ(puzzle->getLevelFileName(42), "/T02_A59_D0995_42.lvl");
    Puzzle empty;
    EXPECT_EQ(empty.getLevelFileName(-3), "/T00_A00_D0000_-3.lvl");
}

TEST(GenerateAndSave, WritesOneFilePerSeedTheSameEveryTime) {
    ScratchDirectory first;
    ScratchDirectory second;
    Recorder heard;
    // The end of the range is excluded: 10 to 12 makes the levels of seeds 10 and 11. The second
    // run passes its directory with a slash added and no observer, and must write the same files.
    ASSERT_TRUE(Puzzle::generateAndSave(2, 300, 10, 12, first.path, &heard));
    ASSERT_TRUE(Puzzle::generateAndSave(2, 300, 10, 12, second.path + "/"));
    const auto files = filesIn(first.path);
    EXPECT_EQ(files, filesIn(second.path));
    ASSERT_EQ(files.size(), 2u);
    std::vector<std::pair<int, std::string>> expected;
    for (const int seed : {10, 11}) {
        const auto level = generated(static_cast<std::uint32_t>(seed), 2, 300);
        const std::string name = level->getLevelFileName(seed);
        // The level's file name starts with a slash, which filesIn does not have in its keys.
        EXPECT_EQ(files.at(name.substr(1)), recordOf(*level));
        expected.emplace_back(seed, first.path + name);
    }
    EXPECT_EQ(heard.saved, expected);
    // Two levels need at least one attempt each.
    EXPECT_GE(heard.attempts, 2);
    EXPECT_GT(heard.states, 0);
    EXPECT_TRUE(heard.notSaved.empty());
}

TEST(GenerateAndSave, StopsAtAFileItCannotWrite) {
    ScratchDirectory scratch;
    Recorder heard;
    EXPECT_FALSE(Puzzle::generateAndSave(2, 0, 3, 6, scratch.file("missing"), &heard));
    // Seeds 3, 4 and 5 were asked for, but one entry is expected: the run ends at the first
    // failure instead of trying the rest.
    EXPECT_THAT(heard.notSaved, ElementsAre(Pair(3, _)));
    EXPECT_TRUE(heard.saved.empty());
    EXPECT_TRUE(filesIn(scratch.path).empty());
}
