/*
 * Checks the bytes of puzzle and solution records, and what reading does with good, damaged and
 * missing input from streams, packs and level files. Records are made in two ways: by writing a
 * real Puzzle, or by joining bytes by hand so that a count, a length or the enciphered block can
 * be wrong. Both ways use the same two-cell board, so results can be compared with one fixed byte
 * string. Packs are found through a process-wide ResourceFiles pointer, which a test must set
 * before loading and clear before the object behind it goes away.
 */
#include "puzzle/Puzzle.h"

#include "cipher/CipherKey.h"
#include "cipher/Xxtea.h"
#include "common/ResourceFiles.h"
#include "model/BinaryStream.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "puzzle/LevelFiles.h"
#include "puzzle/SolverState.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using ::testing::ElementsAre;

namespace {
// Keeps zero bytes, at which a string made from a plain literal would end.
std::string bytesOf(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

// Uses the same writeInt32 as plainTaps(), so hand-made numbers and touches share one byte order.
std::string words(std::initializer_list<std::int32_t> values) {
    std::ostringstream out;
    for (const std::int32_t value : values) {
        writeInt32(out, value);
    }
    return out.str();
}

// The result of readInt32 is not looked at, so the caller must know that four bytes exist at this
// offset; the first test asserts the record's size for that reason.
std::int32_t wordAt(const std::string& bytes, std::size_t at) {
    std::istringstream in(bytes.substr(at, 4));
    std::int32_t value = 0;
    readInt32(in, value);
    return value;
}

// What twoCellGrid() writes, 21 bytes. A change to one needs the same change to the other.
const std::string twoCellBoard =
    bytesOf({0x00, 0x02, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x03, 0, 0, 0, 0x03, 0, 0, 0});

// Gives a bare pointer that the tests pass straight to Puzzle::set and do not delete. The cast
// holds because the atom was just created as Normal.
Grid* twoCellGrid() {
    auto* grid = new Grid;
    grid->createWithSize({2, 1});
    static_cast<NormalAtom*>(grid->createAtomAtGridPos(AtomType::Normal, {0, 0}))->setLife(3);
    grid->createAtomAtGridPos(AtomType::Wall, {1, 0});
    return grid;
}

// Built without a board, so it holds touches only. The depth needs no call of its own, since
// addTap raises it with each touch.
SolverState* solutionOf(std::initializer_list<Position> taps, int maxChain) {
    auto* solution = new SolverState(nullptr);
    for (const Position& tap : taps) {
        solution->addTap(tap);
    }
    solution->setMaxChain(maxChain);
    return solution;
}

// The example level: the two-cell board, touches (0, 0) twice, maxChain 5, difficulty 750.
void makeExample(Puzzle& puzzle) {
    // Replaces whatever the puzzle held, so a test can call this again to return to known values.
    puzzle.set(twoCellGrid(), solutionOf({{0, 0}, {0, 0}}, 5));
    puzzle.setDifficulty(750);
}

std::string recordOf(const Puzzle& puzzle) {
    std::stringstream out;
    puzzle.write(out);
    return out.str();
}

std::string boardOf(const Grid& grid) {
    std::ostringstream out;
    grid.write(out);
    return out.str();
}

// Eight bytes a touch, x before y, with no count in front. A version 0 record holds these bytes as
// they are, a version 1 record holds them enciphered.
std::string plainTaps(std::initializer_list<Position> taps) {
    std::ostringstream out;
    for (const Position& tap : taps) {
        writeInt32(out, tap.x);
        writeInt32(out, tap.y);
    }
    return out.str();
}

// The block comes out longer than its input: the 16 bytes of two touches become 20.
std::string enciphered(const std::string& plain) {
    const auto block = xxtea_encrypt(
        std::span(reinterpret_cast<const unsigned char*>(plain.data()), plain.size()), cipherKey());
    return {block.begin(), block.end()};
}

// A version 1 solution record whose block holds the given bytes.
std::string encipheredSolution(std::int32_t depth, std::int32_t maxChain,
                               const std::string& block) {
    // The block length is always the true one, while depth is free to disagree with what the block
    // holds. Cases that need a false length join their bytes themselves.
    return bytesOf({1}) + words({depth, maxChain, static_cast<std::int32_t>(block.size())}) + block;
}

// A puzzle record around a solution record, with its true length.
std::string puzzleRecord(const std::string& solution, std::int32_t difficulty) {
    // The length in front counts the body only, not its own four bytes.
    const std::string body = twoCellBoard + solution + words({difficulty});
    return words({static_cast<std::int32_t>(body.size())}) + body;
}

std::string packOf(const std::vector<std::string>& records) {
    // Records follow the count with no table of offsets, so where a level starts depends on the
    // lengths of those before it.
    std::string pack = bytesOf({0}) + words({static_cast<std::int32_t>(records.size())});
    for (const std::string& record : records) {
        pack += record;
    }
    return pack;
}

// Serves packs from memory and is the registered source for as long as it lives. Only one may live
// at a time, because the destructor clears the registration whoever holds it.
class PackFiles : public ResourceFiles {
public:
    PackFiles() { setResourceFiles(this); }
    ~PackFiles() override { setResourceFiles(nullptr); }

    // An unknown name gives the same empty result as an empty pack. The size limit is ignored
    // here, so the test of oversized packs uses real files instead.
    std::vector<unsigned char> readWhole(const std::string& name, std::size_t) const override {
        const auto found = files.find(name);
        if (found == files.end()) {
            return {};
        }
        return {found->second.begin(), found->second.end()};
    }

    // May be filled or changed after construction; each load looks the name up afresh.
    std::map<std::string, std::string> files;
};

// The largest chain is fixed at 1, so levels made here are told apart by touches and difficulty.
std::string levelRecord(std::initializer_list<Position> taps, int difficulty) {
    Puzzle puzzle;
    puzzle.set(twoCellGrid(), solutionOf(taps, 1));
    puzzle.setDifficulty(difficulty);
    return recordOf(puzzle);
}

// Named after the process too: the same test may run at once in another build.
std::string temporaryPath(const std::string& name) {
    return ::testing::TempDir() + "quillora_" + std::to_string(getpid()) + "_" + name;
}
} // namespace

TEST(PuzzleRecord, ExampleLevelIsFiftyEightBytesAfterItsLength) {
    Puzzle puzzle;
    makeExample(puzzle);
    const std::string record = recordOf(puzzle);
    // Four bytes of length and 58 of body: 21 for the board, 1 for the version, 4 each for depth,
    // largest chain and block length, 20 for the block and 4 for the difficulty. The offsets below
    // follow from this.
    ASSERT_EQ(record.size(), 62u);
    EXPECT_EQ(wordAt(record, 0), 58);
    EXPECT_EQ(record.substr(4, 21), twoCellBoard);
    EXPECT_EQ(record[25], 1);
    EXPECT_EQ(wordAt(record, 26), 2);
    EXPECT_EQ(wordAt(record, 30), 5);
    EXPECT_EQ(wordAt(record, 34), 20);
    // Compared after deciphering, so the expectation does not depend on which key is in use.
    const std::string block = record.substr(38, 20);
    const auto touches = xxtea_decrypt(
        std::span(reinterpret_cast<const unsigned char*>(block.data()), block.size()), cipherKey());
    ASSERT_TRUE(touches.has_value());
    const std::string expected = plainTaps({{0, 0}, {0, 0}});
    EXPECT_EQ(std::string(touches->begin(), touches->end()), expected);
    EXPECT_EQ(wordAt(record, 58), 750);
}

TEST(PuzzleRecord, ReadsBackWhatWasWritten) {
    Puzzle written;
    // Touches on a wall and off the board are kept too: reading does not check them against the
    // board.
    written.set(twoCellGrid(), solutionOf({{1, 0}, {0, 0}, {-3, 7}}, 4));
    written.setDifficulty(321);
    std::stringstream stream;
    // Puts the record at offset 2, to catch a length that is patched at the start of the stream or
    // computed from it.
    stream << "ab";
    written.write(stream);
    stream << "cd";

    stream.seekg(2);
    Puzzle read;
    ASSERT_TRUE(read.read(stream));
    EXPECT_EQ(boardOf(*read.getGrid()), twoCellBoard);
    EXPECT_THAT(read.getSolution()->getTaps(),
                ElementsAre(Position{1, 0}, Position{0, 0}, Position{-3, 7}));
    EXPECT_EQ(read.getSolution()->getDepth(), 3);
    EXPECT_EQ(read.getSolution()->getMaxChain(), 4);
    // The board belongs to the puzzle; a solution that was read has none of its own.
    EXPECT_EQ(read.getSolution()->getGrid(), nullptr);
    EXPECT_EQ(read.getDifficulty(), 321);
    // The length was patched in place and the stream left after the record.
    EXPECT_EQ(stream.str().substr(stream.str().size() - 2), "cd");
    EXPECT_EQ(stream.get(), 'c');
}

TEST(PuzzleRecord, SkipPassesOverExactlyOneRecord) {
    // The two records differ in touch and difficulty, so landing on the wrong one shows.
    std::stringstream stream(levelRecord({{0, 0}}, 10) + levelRecord({{1, 0}}, 20));
    Puzzle::skip(stream);
    Puzzle puzzle;
    ASSERT_TRUE(puzzle.read(stream));
    EXPECT_EQ(puzzle.getDifficulty(), 20);
    EXPECT_THAT(puzzle.getSolution()->getTaps(), ElementsAre(Position{1, 0}));
}

TEST(SolutionRecord, ClearVersionZeroReadsBack) {
    // Version 0 has no block length: 1 byte of version, 8 for the two numbers and 16 for two
    // touches make 25.
    const std::string record = bytesOf({0}) + words({2, 7}) + plainTaps({{3, 1}, {0, 2}});
    ASSERT_EQ(record.size(), 25u);
    std::istringstream in(record);
    SolverState state(nullptr);
    ASSERT_TRUE(state.read(in));
    EXPECT_THAT(state.getTaps(), ElementsAre(Position{3, 1}, Position{0, 2}));
    EXPECT_EQ(state.getDepth(), 2);
    EXPECT_EQ(state.getMaxChain(), 7);
}

TEST(SolutionRecord, EmptySolutionIsAOneWordBlock) {
    std::stringstream stream;
    SolverState(nullptr).write(stream);
    EXPECT_EQ(stream.str(), bytesOf({1}) + words({0, 0, 4, 0}));
    SolverState back(nullptr);
    // Starts with a touch so that reading an empty solution must remove it, not merely add
    // nothing.
    back.addTap({1, 1});
    ASSERT_TRUE(back.read(stream));
    EXPECT_TRUE(back.getTaps().empty());
    EXPECT_EQ(back.getDepth(), 0);
}

TEST(SolutionRecord, UnknownVersionChangesNothing) {
    std::istringstream in(bytesOf({7}) + words({2, 7}));
    SolverState state(nullptr);
    state.addTap({1, 2});
    // Unlike a damaged record, this counts as success. Just the version byte is consumed, so the
    // stream stands at 1.
    ASSERT_TRUE(state.read(in));
    EXPECT_THAT(state.getTaps(), ElementsAre(Position{1, 2}));
    EXPECT_EQ(in.tellg(), 1);
}

namespace {
// A bad solution record by itself, with a name for failure messages; the pack and file tests wrap
// it with puzzleRecord().
struct DamagedSolution {
    const char* what;
    std::string record;
};

// The first entry is also used by position in the level file test, so it must stay a record that
// is refused.
std::vector<DamagedSolution> damagedSolutions() {
    const std::string twoTaps = enciphered(plainTaps({{0, 0}, {1, 0}}));
    std::string garbled = twoTaps;
    // An exclusive or with a nonzero value always changes the byte.
    garbled[3] = static_cast<char>(garbled[3] ^ 0x5a);
    // In the block cut short, the header takes 13 bytes, so 25 leave 12 of the promised 20. The
    // huge count would need 16 billion bytes of touches where 8 follow, and its size in bytes does
    // not fit in 32 bits.
    return {
        {"block shorter than the touches",
         encipheredSolution(2, 1, enciphered(plainTaps({{0, 0}})))},
        {"block the cipher rejects", encipheredSolution(2, 1, garbled)},
        {"block cut short", (bytesOf({1}) + words({2, 1, 20}) + twoTaps).substr(0, 25)},
        {"negative block length", bytesOf({1}) + words({0, 1, -4})},
        {"empty block", bytesOf({1}) + words({0, 1, 0})},
        {"negative touch count", encipheredSolution(-1, 1, enciphered(""))},
        {"clear touches cut short", bytesOf({0}) + words({2, 1}) + plainTaps({{0, 0}})},
        {"clear record with a huge count", bytesOf({0}) + words({2000000000, 1, 0, 0})},
    };
}
} // namespace

TEST(SolutionRecord, DamagedRecordsAreRefusedAndChangeNothing) {
    for (const DamagedSolution& damaged : damagedSolutions()) {
        SCOPED_TRACE(damaged.what);
        std::istringstream in(damaged.record);
        SolverState state(nullptr);
        // Values that none of the records hold, so a read that stores part of a record before
        // refusing it is noticed.
        state.addTap({4, 4});
        state.setMaxChain(9);
        EXPECT_FALSE(state.read(in));
        EXPECT_THAT(state.getTaps(), ElementsAre(Position{4, 4}));
        EXPECT_EQ(state.getDepth(), 1);
        EXPECT_EQ(state.getMaxChain(), 9);
    }
}

TEST(PuzzlePack, LoadsALevelByIndex) {
    PackFiles files;
    files.files["data/puzzles/003.pack"] =
        packOf({levelRecord({{0, 0}}, 100), levelRecord({{1, 0}}, 200),
                levelRecord({{0, 0}, {1, 0}}, 300)});
    Puzzle puzzle;
    // Indexes start at zero, so 2 is the third level.
    ASSERT_TRUE(puzzle.loadFromPack("data/puzzles/003.pack", 2));
    EXPECT_EQ(puzzle.getDifficulty(), 300);
    EXPECT_THAT(puzzle.getSolution()->getTaps(), ElementsAre(Position{0, 0}, Position{1, 0}));
    EXPECT_EQ(boardOf(*puzzle.getGrid()), twoCellBoard);

    // The same pointer afterwards shows that refused loads did not even replace the board with an
    // equal one.
    const Grid* before = puzzle.getGrid();
    for (const int index : {3, -1, 1000}) {
        EXPECT_FALSE(puzzle.loadFromPack("data/puzzles/003.pack", index)) << index;
    }
    files.files["data/puzzles/004.pack"] = "";
    EXPECT_FALSE(puzzle.loadFromPack("data/puzzles/004.pack", 0));
    // A pack cut short announces levels it does not hold.
    std::string cutShort = packOf({levelRecord({{0, 0}}, 100)});
    // Changes the count, which follows the leading byte, while the pack still holds one record.
    // Indexes 1 and 2 are then within the count but past the data.
    cutShort[1] = 3;
    files.files["data/puzzles/005.pack"] = cutShort;
    EXPECT_FALSE(puzzle.loadFromPack("data/puzzles/005.pack", 1));
    EXPECT_FALSE(puzzle.loadFromPack("data/puzzles/005.pack", 2));
    EXPECT_FALSE(puzzle.loadFromPack("data/puzzles/099.pack", 0));
    EXPECT_EQ(puzzle.getGrid(), before);
    EXPECT_EQ(puzzle.getDifficulty(), 300);
}

TEST(PuzzlePack, DamagedLevelIsUnreadable) {
    PackFiles files;
    Puzzle puzzle;
    makeExample(puzzle);
    const std::string good = levelRecord({{0, 0}}, 100);
    for (const DamagedSolution& damaged : damagedSolutions()) {
        SCOPED_TRACE(damaged.what);
        // The outer length is true and the good level comes first, so the damage lies in the
        // solution of level 1 alone.
        files.files["damaged.pack"] = packOf({good, puzzleRecord(damaged.record, 999)});
        EXPECT_FALSE(puzzle.loadFromPack("damaged.pack", 1));
        EXPECT_EQ(puzzle.getDifficulty(), 750);
        EXPECT_EQ(puzzle.getSolution()->getDepth(), 2);
        EXPECT_TRUE(puzzle.loadFromPack("damaged.pack", 0));
        // The good level has just replaced the example, whose difficulty and depth the next round
        // expects.
        makeExample(puzzle);
    }
}

// A pack grown past what a hundred levels can take (zero bytes after a good pack, which the
// reader would pass over) was once read whole; it is refused unread now, and a pipe by a
// pack's name never blocks.
TEST(PuzzlePack, APackLargerThanAnyPackOrNoFileAtAllIsUnreadable) {
    const std::string folder = temporaryPath("packs");
    std::filesystem::create_directories(folder);
    const std::string pack = folder + "/grown.pack";
    std::ofstream(pack, std::ios::binary) << packOf({levelRecord({{0, 0}}, 100)});
    // Opening a pipe without a writer for reading normally blocks, so a loader that tries it hangs
    // here instead of failing.
    ASSERT_EQ(::mkfifo((folder + "/pipe.pack").c_str(), 0600), 0);
    const DirectoryResourceFiles files(folder);
    // Registered after the last assertion that can leave the test early, so the pointer cannot
    // outlive the local object.
    setResourceFiles(&files);

    Puzzle puzzle;
    EXPECT_TRUE(puzzle.loadFromPack("grown.pack", 0));
    // One byte over the limit; the load above shows that the same pack is accepted at its own
    // size.
    std::filesystem::resize_file(pack, largestPackBytes + 1);
    EXPECT_FALSE(puzzle.loadFromPack("grown.pack", 0));
    EXPECT_FALSE(puzzle.loadFromPack("pipe.pack", 0));
    // A level file is read the same way.
    EXPECT_FALSE(puzzle.load(folder + "/pipe.pack"));
    EXPECT_FALSE(puzzle.load(folder));

    setResourceFiles(nullptr);
    std::filesystem::remove_all(folder);
}

TEST(PuzzleFile, SavesAndLoads) {
    const std::string path = temporaryPath("level.lvl");
    Puzzle saved;
    makeExample(saved);
    ASSERT_TRUE(saved.save(path));
    Puzzle loaded;
    ASSERT_TRUE(loaded.load(path));
    EXPECT_EQ(recordOf(loaded), recordOf(saved));
    std::remove(path.c_str());
}

TEST(PuzzleFile, MissingOrDamagedFileLeavesAnEmptyPuzzle) {
    const std::string damagedPath = temporaryPath("damaged.lvl");
    {
        // The inner scope closes the file, so its bytes are on disk before the load.
        std::ofstream out(damagedPath, std::ios::binary);
        out << puzzleRecord(damagedSolutions()[0].record, 999);
    }
    const std::string emptyPath = temporaryPath("empty.lvl");
    std::ofstream(emptyPath, std::ios::binary).close();
    for (const std::string& path : {temporaryPath("missing.lvl"), damagedPath, emptyPath}) {
        SCOPED_TRACE(path);
        Puzzle puzzle;
        makeExample(puzzle);
        // A failed load differs from a failed loadFromPack: board and solution are replaced by
        // empty ones, never null, while the difficulty keeps its 750.
        EXPECT_FALSE(puzzle.load(path));
        ASSERT_NE(puzzle.getGrid(), nullptr);
        EXPECT_EQ(puzzle.getGrid()->getSize(), (Position{0, 0}));
        ASSERT_NE(puzzle.getSolution(), nullptr);
        EXPECT_EQ(puzzle.getSolution()->getDepth(), 0);
        EXPECT_TRUE(puzzle.getSolution()->getTaps().empty());
        EXPECT_EQ(puzzle.getDifficulty(), 750);
    }
    std::remove(damagedPath.c_str());
    std::remove(emptyPath.c_str());
    Puzzle unsaved;
    // Saving does not create missing folders.
    EXPECT_FALSE(unsaved.save(temporaryPath("no/such/folder/level.lvl")));
}
