/*
 * Loads the levels of sixteen packs once, keeps a few figures and the written board of each, and
 * checks the collection as a whole: its size, how the levels grow harder, and that no board
 * repeats. The figures sit in one static table that the tests share and only read. Tests that
 * average or index it at fixed places first assert that every pack is whole, because those reads
 * are not bounds-checked. Tests that open a pack again must hold their own RepositoryResources,
 * since the one used for loading is gone by then.
 */
#include "common/ResourceFiles.h"
#include "model/Grid.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SolverState.h"
#include "puzzle/LevelCheck.h"

#include <array>
#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr int packCount = 16;
constexpr int levelsPerPack = 100;
// The level list's colour bands start at these levels.
constexpr std::array<int, 6> bandStarts = {0, 10, 40, 70, 90, 100};

std::string packName(int pack) {
    char name[32];
    // Pads the number to three digits: pack 7 gives "data/puzzles/007.pack", 21 characters, which
    // fits the buffer with its end mark.
    std::snprintf(name, sizeof name, "data/puzzles/%03d.pack", pack);
    return name;
}

// Reads the game's files from the repository's resources/ while it lives.
class RepositoryResources {
public:
    RepositoryResources() { setResourceFiles(&files); }
    // A copy would clear the registered files when it died, while the first object was still meant
    // to provide them.
    RepositoryResources(const RepositoryResources&) = delete;
    RepositoryResources& operator=(const RepositoryResources&) = delete;
    ~RepositoryResources() { setResourceFiles(nullptr); }

private:
    DirectoryResourceFiles files{QUILLORA_RESOURCES_DIR};
};

// Touches is the depth of the recorded solution and area is width times height in cells. The
// loader fills the fields by position, so their order here must match its braces.
struct LevelFacts {
    int touches = 0;
    int difficulty = 0;
    int area = 0;
    std::string board;
};

// Every level of every shipped pack, read the way the game reads them.
class ShippedPacks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const RepositoryResources resources;
        // Starts the table afresh, so running the suite again in one process does not append a
        // second set of levels.
        levels.assign(packCount, {});
        for (int pack = 0; pack < packCount; ++pack) {
            for (int index = 0; index < levelsPerPack; ++index) {
                Puzzle puzzle;
                if (!puzzle.loadFromPack(packName(pack), index)) {
                    // Stopping at the first failed load keeps entry i equal to level i. A pack
                    // that fails at level 37 holds 37 entries and is then reported as not whole.
                    break;
                }
                std::ostringstream board;
                puzzle.getGrid()->write(board);
                const Position size = puzzle.getGrid()->getSize();
                levels[pack].push_back({puzzle.getSolution()->getDepth(), puzzle.getDifficulty(),
                                        size.x * size.y, board.str()});
            }
        }
    }

    static bool everyPackIsWhole() {
        for (const std::vector<LevelFacts>& pack : levels) {
            if (pack.size() != std::size_t{levelsPerPack}) {
                return false;
            }
        }
        return true;
    }

    // The mean of one figure over levels [first, end) of packs [firstPack, endPack).
    static double mean(int LevelFacts::*figure, int firstPack, int endPack, int first = 0,
                       int end = levelsPerPack) {
        // The sum is a double, so the division keeps fractions: touches of 1 and 2 over two levels
        // give 1.5. Neither range may be empty, or the result is 0/0, which is not a number and
        // fails every comparison.
        double sum = 0;
        for (int pack = firstPack; pack < endPack; ++pack) {
            for (int index = first; index < end; ++index) {
                sum += levels[pack][index].*figure;
            }
        }
        return sum / ((endPack - firstPack) * (end - first));
    }

    // Static because the test framework builds a new fixture object for each test; a plain member
    // would be empty in each.
    static std::vector<std::vector<LevelFacts>> levels;
};

std::vector<std::vector<LevelFacts>> ShippedPacks::levels;

TEST_F(ShippedPacks, EveryPackHoldsAHundredLevelsAndNoMore) {
    const RepositoryResources resources;
    for (int pack = 0; pack < packCount; ++pack) {
        EXPECT_EQ(levels[pack].size(), std::size_t{levelsPerPack}) << packName(pack);
        Puzzle puzzle;
        // Levels count from 0, so index 100 asks for a 101st level, which must not load.
        EXPECT_FALSE(puzzle.loadFromPack(packName(pack), levelsPerPack)) << packName(pack);
    }
}

TEST_F(ShippedPacks, FirstMiddleAndLastLevelsPlayAsRecorded) {
    const RepositoryResources resources;
    for (int pack = 0; pack < packCount; ++pack) {
        for (const int index : {0, 50, 99}) {
            SCOPED_TRACE(packName(pack) + " level " + std::to_string(index));
            Puzzle puzzle;
            ASSERT_TRUE(puzzle.loadFromPack(packName(pack), index));
            const Position size = puzzle.getGrid()->getSize();
            EXPECT_LE(size.x, 7);
            EXPECT_LE(size.y, 9);
            EXPECT_GE(puzzle.getSolution()->getDepth(), 1);
            EXPECT_THAT(checkLevel(puzzle), ::testing::IsEmpty());
        }
    }
}

TEST_F(ShippedPacks, FirstLevelsOfTheGameAreGentle) {
    ASSERT_TRUE(everyPackIsWhole());
    // The first band ends at 10, so this covers levels 0 to 9 of pack 0.
    for (int index = 0; index < bandStarts[1]; ++index) {
        SCOPED_TRACE("level " + std::to_string(index));
        EXPECT_LE(levels[0][index].touches, 2);
        EXPECT_LE(levels[0][index].area, 25);
    }
}

TEST_F(ShippedPacks, EveryPackGrowsHarderAlongItsColourBands) {
    ASSERT_TRUE(everyPackIsWhole());
    constexpr auto touches = &LevelFacts::touches;
    constexpr auto difficulty = &LevelFacts::difficulty;
    for (int pack = 0; pack < packCount; ++pack) {
        const int next = pack + 1;
        // Compares each band with the one after it: band 1 sets levels 0 to 9 against 10 to 39,
        // and band 4, the last, sets 70 to 89 against 90 to 99. Equal means pass.
        for (std::size_t band = 1; band + 1 < bandStarts.size(); ++band) {
            EXPECT_LE(mean(touches, pack, next, bandStarts[band - 1], bandStarts[band]),
                      mean(touches, pack, next, bandStarts[band], bandStarts[band + 1]))
                << packName(pack) << " band " << band;
        }
        // Where the touches stay the same from the first band to the last, fewer of the
        // sequences that start a chain win.
        const double firstTouches = mean(touches, pack, next, 0, bandStarts[1]);
        const double lastTouches = mean(touches, pack, next, bandStarts[4], levelsPerPack);
        // Comparing these doubles for equality is exact enough, because the first and last bands
        // both hold ten levels: equal whole-number sums divided by 10 give the same double.
        EXPECT_TRUE(firstTouches < lastTouches ||
                    (firstTouches == lastTouches &&
                     mean(difficulty, pack, next, 0, bandStarts[1]) <
                         mean(difficulty, pack, next, bandStarts[4], levelsPerPack)))
            << packName(pack);
    }
}

TEST_F(ShippedPacks, LaterPacksAskForMoreTouchesAndHarderLevels) {
    ASSERT_TRUE(everyPackIsWhole());
    constexpr auto touches = &LevelFacts::touches;
    constexpr auto difficulty = &LevelFacts::difficulty;
    for (int pack = 1; pack < packCount; ++pack) {
        EXPECT_LE(mean(touches, pack - 1, pack), mean(touches, pack, pack + 1)) << packName(pack);
    }
    // Each new touch count starts with easier levels of that count, so the difficulty figure
    // rises over the whole run of packs rather than from each pack to the next.
    EXPECT_LT(mean(difficulty, 0, 4) + 50, mean(difficulty, packCount - 4, packCount));
    // Neighbouring packs may tie above, so this asks for a real rise over the whole run: at least
    // two touches more on average in the last pack than in the first.
    EXPECT_GE(mean(touches, packCount - 1, packCount), mean(touches, 0, 1) + 2);
}

TEST_F(ShippedPacks, NoBoardAppearsTwice) {
    ASSERT_TRUE(everyPackIsWhole());
    std::set<std::string> boards;
    for (int pack = 0; pack < packCount; ++pack) {
        for (std::size_t index = 0; index < levels[pack].size(); ++index) {
            // One set serves all packs, so a repeat in another pack is found too, and the message
            // names the later copy. Boards count as equal only when their written text is
            // identical.
            EXPECT_TRUE(boards.insert(levels[pack][index].board).second)
                << packName(pack) << " level " << index << " repeats an earlier board";
        }
    }
}
} // namespace
