/*
 * Runs Puzzle::createPack on real files in scratch directories and checks both the pack it writes
 * and the problem text it reports. A source folder holds level files and a list.txt naming them;
 * the pack goes to a second folder, so whatever appears there came from the call. Packs that
 * succeed are read back through loadFromPack and parsePack. Refusals must leave the output folder,
 * an older pack, the list and the bound levels as they were.
 */
#include "LevelFixtures.h"
#include "ScratchDirectory.h"
#include "common/ResourceFiles.h"
#include "model/Grid.h"
#include "puzzle/LevelFiles.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SolverState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

using ::testing::HasSubstr;

namespace {
// A source directory with three level files of difficulties 100, 200 and 300.
struct PackSource {
    // Writes the levels but no list.txt, so a test that wants a list must call list() before
    // createPack.
    PackSource() {
        for (const int difficulty : {100, 200, 300}) {
            writeFile(source.file("level" + std::to_string(difficulty) + ".lvl"),
                      smallLevelRecord(difficulty));
        }
    }

    // Writes the text as given, with no line feed added: the tests decide whether the last line is
    // terminated. A second call replaces the earlier list.
    void list(const std::string& text) const { writeFile(source.file("list.txt"), text); }

    ScratchDirectory source;
    // Kept apart from source so that counting its files shows what createPack left behind,
    // temporary files included.
    ScratchDirectory out;
};
} // namespace

TEST(PackBuilder, BindsTheListedLevelsInOrderSkippingEmptyLines) {
    PackSource pack;
    // The empty line takes no index, and the last name counts although no line feed follows it:
    // index 0 is level300, 1 is level100, 2 is level200.
    pack.list("level300.lvl\n\nlevel100.lvl\nlevel200.lvl");
    const std::string outPath = pack.out.file("000.pack");
    std::string problem;
    ASSERT_TRUE(Puzzle::createPack(pack.source.path, outPath, &problem)) << problem;
    // Just the pack itself: no temporary file may stay beside it.
    EXPECT_EQ(filesIn(pack.out.path).size(), 1u);

    const DirectoryResourceFiles files(pack.out.path);
    // loadFromPack finds "000.pack" by its bare name through this process-wide setting, so it has
    // to be set before the first load.
    setResourceFiles(&files);
    for (const auto& [index, difficulty] : {std::pair{0, 300}, {1, 100}, {2, 200}}) {
        Puzzle level;
        ASSERT_TRUE(level.loadFromPack("000.pack", index));
        EXPECT_EQ(level.getDifficulty(), difficulty);
        EXPECT_THAT(level.getSolution()->getTaps(), testing::ElementsAre(Position{0, 0}));
        EXPECT_EQ(level.getGrid()->getNumberOfAtomsToExplode(), 2);
    }
    // Three levels have the indices 0 to 2, so 3 is the first one past the end.
    Puzzle beyond;
    EXPECT_FALSE(beyond.loadFromPack("000.pack", 3));
    // The setting points at a local object, so it is cleared before that object goes out of scope.
    setResourceFiles(nullptr);

    // The second reader works on the bytes directly. Writing level 1 out again must give the very
    // record that was bound, so packing loses nothing.
    const PackContents contents = parsePack(readWholeFile(outPath).value());
    EXPECT_EQ(contents.problem, "");
    ASSERT_EQ(contents.levels.size(), 3u);
    EXPECT_EQ(recordOf(*contents.levels[1].puzzle), smallLevelRecord(100));
}

TEST(PackBuilder, RefusesWhatItCannotBindAndWritesNothing) {
    struct Case {
        const char* what;
        std::optional<std::string> list; // nothing: no list at all
        // A part of the problem text, not the whole of it.
        std::string expected;
        std::string level = {}; // written under the name of the list's first line
    };
    // A sound record, from which the damaged ones are made: three bytes cut off its end, or one
    // byte added after it.
    const std::string whole = smallLevelRecord(100);
    // The same existing level 101 times over, so the count is the one thing wrong with this list;
    // a repeated name is not what the refusal is about.
    std::string hundredAndOne;
    for (int i = 0; i < 101; ++i) {
        hundredAndOne += "level100.lvl\n";
    }
    const Case cases[] = {
        {"no list", std::nullopt, "cannot read the pack list"},
        {"an empty list", "\n\n", "names no level"},
        {"more levels than a pack holds", hundredAndOne,
         "names 101 levels, but a pack holds at most 100"},
        {"a missing level", "level100.lvl\nlevel999.lvl\n", "cannot read the level file"},
        // Nothing is trimmed: the trailing space is part of the name.
        {"a name with a trailing space", "level100.lvl \n", "level100.lvl "},
        {"a cut level", "cut.lvl\n", "is damaged", whole.substr(0, whole.size() - 3)},
        {"a level with bytes after it", "long.lvl\n", "is damaged", whole + "x"},
        // Levels that read whole but that verify refuses.
        {"nothing to burst", "walls.lvl\n", "is not sound: the board has no cell to burst",
         recordOf(*sketchLevel({"## ##"}, {{0, 0}}, 0, 0))},
        {"no touches", "untouched.lvl\n", "is not sound: the solution records 0 touches",
         recordOf(*sketchLevel({"N1 N1"}, {}, 2, 0))},
        {"a touch off the board", "offboard.lvl\n", "touch 1 at (5, 0) finds no cell to touch",
         recordOf(*sketchLevel({"N1 N1"}, {{5, 0}}, 2, 0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh folders for each case, so that a file left by one cannot hide or cause a failure
        // in the next.
        PackSource pack;
        if (c.list) {
            pack.list(*c.list);
        }
        if (!c.level.empty()) {
            // The file name is the list's text up to its first line feed: "cut.lvl\n" gives
            // "cut.lvl". A case that sets level must therefore set list too.
            writeFile(pack.source.file(c.list->substr(0, c.list->find('\n'))), c.level);
        }
        std::string problem;
        EXPECT_FALSE(Puzzle::createPack(pack.source.path, pack.out.file("000.pack"), &problem));
        EXPECT_THAT(problem, HasSubstr(c.expected));
        // Empty, not merely without 000.pack: an abandoned temporary file would fail here as well.
        EXPECT_TRUE(filesIn(pack.out.path).empty());
    }
}

// A line names a file inside the list's folder and nothing else, or a list could bind any file
// of the machine; the refusal names the line, and its carriage return, if any, as such.
TEST(PackBuilder, ListLinesArePlainFileNamesInsideTheFolder) {
    PackSource pack;
    // This level and the one in sub exist and are sound, so the refusal must come from the form of
    // the name and not from a file that cannot be read.
    writeFile(pack.out.file("outside.lvl"), smallLevelRecord(100));
    std::filesystem::create_directory(pack.source.file("sub"));
    writeFile(pack.source.file("sub/inner.lvl"), smallLevelRecord(100));
    const std::string outside = pack.out.file("outside.lvl");
    const struct {
        std::string line;
        std::string why;
    } cases[] = {
        {"../" + std::filesystem::path(pack.out.path).filename().string() + "/outside.lvl",
         "is not a plain file name inside the list's folder"},
        {outside, "is not a plain file name inside the list's folder"},
        {"sub/inner.lvl", "is not a plain file name inside the list's folder"},
        {"sub\\inner.lvl", "is not a plain file name inside the list's folder"},
        {".", "is not a plain file name inside the list's folder"},
        {"..", "is not a plain file name inside the list's folder"},
        {"level100.lvl\r",
         "ends with a carriage return: the list's lines must end with a line feed alone"},
        {"level\x1b[2J100.lvl", "holds a control character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        pack.list("level100.lvl\n\n" + c.line + "\nlevel200.lvl\n");
        std::string problem;
        EXPECT_FALSE(Puzzle::createPack(pack.source.path, pack.out.file("000.pack"), &problem));
        // Compared whole: the problem quotes the line byte for byte, control characters included.
        // Making it fit for a terminal is left to whoever prints it.
        EXPECT_EQ(problem, pack.source.file("list.txt") + ", line 3: \"" + c.line + "\" " + c.why);
        EXPECT_FALSE(std::filesystem::exists(pack.out.file("000.pack")));
    }
}

TEST(PackBuilder, NeverReplacesItsListOrALevelItBinds) {
    PackSource pack;
    pack.list("level100.lvl\nlevel200.lvl\n");
    // The bytes before any attempt, to compare with after each one.
    const std::string list = readWholeFile(pack.source.file("list.txt")).value();
    const std::string level = readWholeFile(pack.source.file("level200.lvl")).value();
    const struct {
        std::string out;
        std::string expected;
    } cases[] = {
        {pack.source.file("list.txt"), "would replace its own list"},
        {pack.source.path + "/./list.txt", "would replace its own list"},
        {pack.source.file("level200.lvl"), "would replace the level file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        std::string problem;
        EXPECT_FALSE(Puzzle::createPack(pack.source.path, c.out, &problem));
        EXPECT_THAT(problem, HasSubstr(c.expected));
        EXPECT_EQ(readWholeFile(pack.source.file("list.txt")), list);
        EXPECT_EQ(readWholeFile(pack.source.file("level200.lvl")), level);
    }
}

TEST(PackBuilder, ReplacesAnOldPackOnlyOnceTheNewOneIsWhole) {
    PackSource pack;
    const std::string outPath = pack.out.file("000.pack");
    writeFile(outPath, "old");
    pack.list("level100.lvl\nlevel999.lvl\n");
    // The first level can be read and the second is missing, so the failure comes after work has
    // begun; the old pack must still be there. The problem argument may be left out.
    EXPECT_FALSE(Puzzle::createPack(pack.source.path, outPath));
    EXPECT_EQ(readWholeFile(outPath), "old");
    pack.list("level100.lvl\n");
    EXPECT_TRUE(Puzzle::createPack(pack.source.path, outPath));
    EXPECT_EQ(parsePack(readWholeFile(outPath).value()).levels.size(), 1u);
    EXPECT_EQ(filesIn(pack.out.path).size(), 1u);
    // With no folder to write into, createPack reports failure through its result.
    EXPECT_FALSE(Puzzle::createPack(pack.source.path, pack.out.file("no/such/dir/000.pack")));
}
