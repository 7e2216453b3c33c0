/*
 * Checks the byte record that Grid writes and reads, the cropping of a board to its atoms, and the
 * boards that randomize makes from a seed. The record tests build bytes with bytesOf or
 * boardRecord, load them through gridFrom and look at the cells, or save a board with recordOf and
 * compare the bytes. lifeAt turns a cell into one number for these and the symmetry checks. The
 * random tests replay the draws on a second engine, or pick a seed by its first two draws, so the
 * expected result is known independently of the board.
 */
#include "RecordingViews.h"
#include "model/BinaryStream.h"
#include "model/ElectricAtom.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

using ::testing::ElementsAre;

namespace {
// Takes integers so that zero bytes can be listed plainly; a string built from a char pointer
// would end at the first zero.
std::string bytesOf(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

std::string recordOf(const Grid& grid) {
    std::ostringstream out;
    grid.write(out);
    return out.str();
}

// The caller owns the returned board; the tests put it straight into a unique_ptr.
Grid* gridFrom(const std::string& bytes) {
    std::istringstream in(bytes);
    auto* grid = new Grid;
    grid->read(in);
    return grid;
}

// A board record with the given size and cell words, each 4 bytes little-endian.
std::string boardRecord(std::int32_t columns, std::int32_t rows,
                        std::initializer_list<std::int32_t> words) {
    std::ostringstream out;
    // One leading byte, 0 here, puts the columns at offset 1, the rows at 5 and the first cell
    // word at 9.
    writeByte(out, 0);
    writeInt32(out, columns);
    writeInt32(out, rows);
    // The words are not checked against the size, so a test can supply too few cells or impossible
    // values.
    for (const std::int32_t word : words) {
        writeInt32(out, word);
    }
    return out.str();
}

// Gives -1 for an empty cell, the life for a normal or electric atom and 0 for other kinds such as
// walls. Comparing two cells by this number tells empty, wall and live cells apart, but not a
// normal atom from an electric one of equal life.
int lifeAt(const Grid& grid, Position at) {
    const Atom* atom = grid.getAtomAtGridPos(at);
    if (atom == nullptr) {
        return -1;
    }
    switch (atom->getType()) {
    case AtomType::Normal:
        return static_cast<const NormalAtom*>(atom)->getLife();
    case AtomType::Electric:
        return static_cast<const ElectricAtom*>(atom)->getLife();
    default:
        return 0;
    }
}

// One leading byte and five words make 1 + 5 * 4 = 21 bytes: 2 columns, 1 row, kind 1 with life 3,
// then kind 3, a wall, which carries no life word.
const std::string twoCellBoard =
    bytesOf({0x00, 0x02, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x03, 0, 0, 0, 0x03, 0, 0, 0});
} // namespace

TEST(BoardRecord, TwoCellBoardIsTwentyOneBytes) {
    Grid grid;
    grid.createWithSize({2, 1});
    static_cast<NormalAtom*>(grid.createAtomAtGridPos(AtomType::Normal, {0, 0}))->setLife(3);
    grid.createAtomAtGridPos(AtomType::Wall, {1, 0});
    EXPECT_EQ(recordOf(grid), twoCellBoard);

    std::unique_ptr<Grid> back(gridFrom(twoCellBoard));
    EXPECT_EQ(back->getSize(), (Position{2, 1}));
    EXPECT_EQ(back->getAtomAtGridPos({0, 0})->getType(), AtomType::Normal);
    EXPECT_EQ(lifeAt(*back, {0, 0}), 3);
    EXPECT_EQ(back->getAtomAtGridPos({1, 0})->getType(), AtomType::Wall);
    EXPECT_EQ(back->getAtomAtGridPos({1, 0})->getGridPosition(), (Position{1, 0}));
    // Writing the loaded board must give the same bytes, so a kind or life lost in either
    // direction shows up here.
    EXPECT_EQ(recordOf(*back), twoCellBoard);
}

// The cuts fall between words: 17 bytes end before the wall's kind, 13 before the first atom's
// life and 5 before the row count.
TEST(BoardRecord, MissingBytesReadAsDefaults) {
    // The wall's kind word is cut off: the cell stays empty.
    std::unique_ptr<Grid> noWall(gridFrom(twoCellBoard.substr(0, 17)));
    EXPECT_EQ(noWall->getSize(), (Position{2, 1}));
    EXPECT_EQ(lifeAt(*noWall, {0, 0}), 3);
    EXPECT_EQ(noWall->getAtomAtGridPos({1, 0}), nullptr);

    // A missing life is 4.
    std::unique_ptr<Grid> noLife(gridFrom(twoCellBoard.substr(0, 13)));
    EXPECT_EQ(lifeAt(*noLife, {0, 0}), 4);

    // Missing sizes are 0: an empty board.
    std::unique_ptr<Grid> noRows(gridFrom(twoCellBoard.substr(0, 5)));
    // The column count was read before the input ended, so it stays 2; a board without cells may
    // still have one size that is not 0.
    EXPECT_EQ(noRows->getSize(), (Position{2, 0}));
    std::unique_ptr<Grid> nothing(gridFrom(""));
    EXPECT_EQ(nothing->getSize(), (Position{0, 0}));
}

TEST(BoardRecord, StoredLivesAreKeptWithinOneToFour) {
    // The words pair up as kind and life: normal 6, electric 0, normal -5. Clamping gives 4, 1 and
    // 1.
    std::unique_ptr<Grid> grid(gridFrom(boardRecord(3, 1, {1, 6, 2, 0, 1, -5})));
    EXPECT_EQ(lifeAt(*grid, {0, 0}), 4);
    // A spent life would burst the cell while the board loads; it keeps one life instead.
    EXPECT_EQ(lifeAt(*grid, {1, 0}), 1);
    EXPECT_EQ(lifeAt(*grid, {2, 0}), 1);
    // A burst during loading would leave shots in flight, so a still board without protons shows
    // that none happened.
    EXPECT_TRUE(grid->isFinished());
    EXPECT_TRUE(grid->getProtons().empty());
}

TEST(BoardRecord, PlayerAndUnknownKindsAreEmptyCellsWithoutData) {
    // Kind 4 and kind 9 take no data bytes: the next words are the next cells.
    std::unique_ptr<Grid> grid(gridFrom(boardRecord(1, 4, {4, 9, 2, 2, 0})));
    // If kind 4 took a life word it would swallow the 9, and the electric atom would land one cell
    // early, in row 1.
    EXPECT_EQ(grid->getAtomAtGridPos({0, 0}), nullptr);
    EXPECT_EQ(grid->getAtomAtGridPos({0, 1}), nullptr);
    EXPECT_EQ(grid->getAtomAtGridPos({0, 2})->getType(), AtomType::Electric);
    EXPECT_EQ(lifeAt(*grid, {0, 2}), 2);
    EXPECT_EQ(grid->getAtomAtGridPos({0, 3}), nullptr);
}

TEST(BoardRecord, ImpossibleSizesReadAsAnEmptyBoard) {
    struct Case {
        std::int32_t columns;
        std::int32_t rows;
    };
    // 257 * 256 is 65792 cells, just above the 65536 of the largest accepted board. Zero columns
    // with a huge row count multiply to 0, so the product alone cannot refuse them. 2147483647
    // squared wraps to 1 in 32 bits, which would look like a tiny board.
    for (const Case c : {Case{-1, 3}, Case{3, -1}, Case{257, 256}, Case{0, 2147483647},
                         Case{2147483647, 2147483647}, Case{65537, 1}}) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
        // Two cell words follow the header, and a refused size must not turn them into atoms.
        std::unique_ptr<Grid> grid(gridFrom(boardRecord(c.columns, c.rows, {1, 2})));
        EXPECT_EQ(grid->getSize(), (Position{0, 0}));
        EXPECT_EQ(grid->getNumberOfAtomsToExplode(), 0);
    }
    // The largest board that can be real is read.
    std::unique_ptr<Grid> largest(gridFrom(boardRecord(256, 256, {1, 2})));
    EXPECT_EQ(largest->getSize(), (Position{256, 256}));
    EXPECT_EQ(lifeAt(*largest, {0, 0}), 2);
}

// The view is attached while the board has no cells, so both events can come only from read.
TEST(BoardRecord, ReadingTellsTheViewOfEveryAtom) {
    RecordingViewFactory views;
    Grid grid;
    grid.createView();
    std::istringstream in(twoCellBoard);
    grid.read(in);
    EXPECT_THAT(views.eventsStartingWith("grid atomCreated"),
                ElementsAre("grid atomCreated 0,0", "grid atomCreated 1,0"));
}

TEST(AdjustSizeToContent, CropsToTheCellsThatHoldAtoms) {
    // The atoms span columns 2 to 4 and rows 3 to 7, so the crop is 3 by 5 and shifts cells by
    // (-2, -3): the wall goes from (4, 7) to (2, 4).
    ViewedBoard board({7, 9});
    auto& [views, grid] = board;
    static_cast<NormalAtom*>(grid.createAtomAtGridPos(AtomType::Normal, {2, 3}))->setLife(2);
    grid.createAtomAtGridPos(AtomType::Wall, {4, 7});
    views.events.clear();

    grid.adjustSizeToContent();
    EXPECT_EQ(grid.getSize(), (Position{3, 5}));
    // The last centre is (2 * 15, 4 * 15) = (30, 60), and the rectangle reaches 10 further. It
    // must be worked out again from the new size.
    EXPECT_EQ(grid.getWorldMax(), (Position{40, 70}));
    EXPECT_EQ(lifeAt(grid, {0, 0}), 2);
    EXPECT_EQ(grid.getAtomAtGridPos({2, 4})->getType(), AtomType::Wall);
    EXPECT_EQ(grid.getAtomAtGridPos({2, 4})->getWorldPosition(), (Position{30, 60}));
    EXPECT_EQ(grid.getNumberOfAtomsToExplode(), 1);
    // The view stays and hears of each atom again.
    EXPECT_THAT(views.eventsStartingWith("grid atomCreated"),
                ElementsAre("grid atomCreated 0,0", "grid atomCreated 2,4"));

    // Without atoms there is nothing to crop to, and the result is one empty cell, not a board of
    // size 0.
    Grid empty;
    empty.createWithSize({4, 4});
    empty.adjustSizeToContent();
    EXPECT_EQ(empty.getSize(), (Position{1, 1}));
    EXPECT_EQ(empty.getAtomAtGridPos({0, 0}), nullptr);
}

namespace {
// The n-th seed whose first two draws have the wanted lowest bits (1: no mirror on that axis).
std::uint32_t seedWithMirrorBits(std::uint32_t xBit, std::uint32_t yBit, int n) {
    for (std::uint32_t seed = 1;; ++seed) {
        std::mt19937 random(seed);
        const std::uint32_t first = random() & 1;
        const std::uint32_t second = random() & 1;
        // The && chain reaches n-- only for a seed with both bits right, so n counts matching
        // seeds, not tried ones; n = 0 returns the first match.
        if (first == xBit && second == yBit && n-- == 0) {
            return seed;
        }
    }
}

// atoms counts every kind, so the normal ones are atoms - electric - walls.
struct Census {
    int atoms = 0;
    int electric = 0;
    int walls = 0;
};

Census countAtoms(const Grid& grid) {
    Census census;
    for (int x = 0; x < grid.getSize().x; ++x) {
        for (int y = 0; y < grid.getSize().y; ++y) {
            if (const Atom* atom = grid.getAtomAtGridPos({x, y})) {
                census.atoms += 1;
                census.electric += atom->getType() == AtomType::Electric ? 1 : 0;
                census.walls += atom->getType() == AtomType::Wall ? 1 : 0;
            }
        }
    }
    return census;
}
} // namespace

TEST(RandomBoard, WithoutMirroringTheCountsComeFromTheThirdToFifthDraws) {
    for (int board = 0; board < 20; ++board) {
        const std::uint32_t seed = seedWithMirrorBits(1, 1, board);
        // probe replays the draws on its own engine. Its first two results are dropped because
        // they decide the mirroring.
        std::mt19937 probe(seed);
        probe();
        probe();
        // The range is 3 to 25, and 25 fills the 5 by 5 board.
        const std::uint32_t total = probe() % 23 + 3;
        const std::uint32_t electric = probe() % (std::min<std::uint32_t>(total, 4) + 1);
        // The limit is total, not what the electric atoms leave, so the draw can be too large:
        // with total 5, electric 4 and walls 3, only one wall fits.
        const std::uint32_t walls = probe() % (std::min<std::uint32_t>(total, 16) + 1);

        std::mt19937 random(seed);
        Grid grid;
        grid.createWithSize({5, 5});
        grid.randomize(random);
        const Census census = countAtoms(grid);
        SCOPED_TRACE(seed);
        EXPECT_EQ(census.atoms, static_cast<int>(total));
        EXPECT_EQ(census.electric, static_cast<int>(electric));
        // Electric atoms come first, then walls, then normal atoms.
        EXPECT_EQ(census.walls, static_cast<int>(std::min(walls, total - electric)));
        EXPECT_LE(grid.getSize().x, 5);
        EXPECT_LE(grid.getSize().y, 5);
    }
}

TEST(RandomBoard, MirroredBoardsAreSymmetric) {
    struct Case {
        Position size;
        std::uint32_t xBit;
        std::uint32_t yBit;
    };
    // A bit of 0 mirrors that axis. The cases cover both axes, x alone and y alone, with odd and
    // even lengths.
    for (const Case c : {Case{{5, 5}, 0, 0}, Case{{6, 7}, 0, 1}, Case{{8, 6}, 1, 0}}) {
        for (int board = 0; board < 20; ++board) {
            const std::uint32_t seed = seedWithMirrorBits(c.xBit, c.yBit, board);
            SCOPED_TRACE(seed);
            std::mt19937 random(seed);
            Grid grid;
            grid.createWithSize(c.size);
            grid.randomize(random);
            // Read after randomize, because the mirror line is the middle of the finished board:
            // with 5 columns, column 1 pairs with 3 and column 2 with itself.
            const Position size = grid.getSize();
            for (int x = 0; x < size.x; ++x) {
                for (int y = 0; y < size.y; ++y) {
                    const int life = lifeAt(grid, {x, y});
                    if (c.xBit == 0) {
                        EXPECT_EQ(lifeAt(grid, {size.x - 1 - x, y}), life);
                    }
                    if (c.yBit == 0) {
                        EXPECT_EQ(lifeAt(grid, {x, size.y - 1 - y}), life);
                    }
                }
            }
        }
    }
}

TEST(RandomBoard, SameEngineStateGivesTheSameBoard) {
    std::mt19937 first(77);
    std::mt19937 second(77);
    Grid a;
    Grid b;
    a.createWithSize({7, 7});
    b.createWithSize({7, 7});
    a.randomize(first);
    b.randomize(second);
    EXPECT_EQ(recordOf(a), recordOf(b));
    // Equal engines mean that both runs used the same number of draws, so whatever is drawn next
    // agrees too.
    EXPECT_EQ(first, second);
}

// Generated levels are identified by their seed, so the draw order must never change.
TEST(RandomBoard, KnownSeedGivesItsKnownBoard) {
    std::mt19937 random(5);
    Grid grid;
    grid.createWithSize({6, 6});
    grid.randomize(random);
    std::string hex;
    // unsigned char keeps bytes from 0x80 up positive, so the shift gives an index from 0 to 15.
    for (const unsigned char byte : recordOf(grid)) {
        static const char digits[] = "0123456789abcdef";
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    EXPECT_EQ(hex, "00060000000600000003000000000000000000000000000000000000000300000000000000"
                   "03000000010000000100000001000000010000000300000000000000030000000000000000"
                   "00000000000000000000000300000001000000030000000300000000000000000000000300"
                   "00000100000003000000000000000000000001000000010000000100000001000000000000"
                   "000000000000000000030000000100000001000000010000000100000003000000000000"
                   "00");
    // The next draw pins how many numbers were used; an extra draw that left the board unchanged
    // would still fail here.
    EXPECT_EQ(random(), 806256527u);
}
