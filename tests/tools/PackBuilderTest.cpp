#include "LevelFixtures.h"
#include "ScratchDirectory.h"
#include "common/ResourceFiles.h"
#include "model/Grid.h"
#include "puzzle/LevelFiles.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SolverState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

namespace {
// A source directory with three level files of difficulties 100, 200 and 300.
struct PackSource {
    PackSource() {
        for (const int difficulty : {100, 200, 300}) {
            writeFile(source.file("level" + std::to_string(difficulty) + ".lvl"),
                      smallLevelRecord(difficulty));
        }
    }

    void list(const std::string& text) const { writeFile(source.file("list.txt"), text); }

    ScratchDirectory source;
    ScratchDirectory out;
};
} // namespace

TEST(PackBuilder, BindsTheListedLevelsInOrderSkippingEmptyLines) {
    PackSource pack;
    pack.list("level300.lvl\n\nlevel100.lvl\nlevel200.lvl");
    const std::string outPath = pack.out.file("000.pack");
    std::string problem;
    ASSERT_TRUE(Puzzle::createPack(pack.source.path, outPath, &problem)) << problem;
    EXPECT_EQ(filesIn(pack.out.path).size(), 1u);

    const DirectoryResourceFiles files(pack.out.path);
    setResourceFiles(&files);
    for (const auto& [index, difficulty] : {std::pair{0, 300}, {1, 100}, {2, 200}}) {
        Puzzle level;
        ASSERT_TRUE(level.loadFromPack("000.pack", index));
        EXPECT_EQ(level.getDifficulty(), difficulty);
        EXPECT_THAT(level.getSolution()->getTaps(), testing::ElementsAre(Position{0, 0}));
        EXPECT_EQ(level.getGrid()->getNumberOfAtomsToExplode(), 2);
    }
    Puzzle beyond;
    EXPECT_FALSE(beyond.loadFromPack("000.pack", 3));
    setResourceFiles(nullptr);

    const PackContents contents = parsePack(readWholeFile(outPath).value());
    EXPECT_EQ(contents.problem, "");
    ASSERT_EQ(contents.levels.size(), 3u);
    EXPECT_EQ(recordOf(*contents.levels[1].puzzle), smallLevelRecord(100));
}

TEST(PackBuilder, RefusesWhatItCannotBindAndWritesNothing) {
    struct Case {
        const char* what;
        std::string list; // empty: no list at all
        std::string damagedLevel;
        std::string expected;
    };
    const std::string whole = smallLevelRecord(100);
    const Case cases[] = {
        {"no list", "", "", "cannot read the pack list"},
        {"a missing level", "level100.lvl\nlevel999.lvl\n", "", "cannot read the level file"},
        // Nothing is trimmed: the trailing space is part of the name.
        {"a name with a trailing space", "level100.lvl \n", "", "level100.lvl "},
        {"a cut level", "cut.lvl\n", whole.substr(0, whole.size() - 3), "is damaged"},
        {"a level with bytes after it", "long.lvl\n", whole + "x", "is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PackSource pack;
        if (!c.list.empty()) {
            pack.list(c.list);
        }
        if (!c.damagedLevel.empty()) {
            writeFile(pack.source.file(c.list.substr(0, c.list.find('\n'))), c.damagedLevel);
        }
        std::string problem;
        EXPECT_FALSE(Puzzle::createPack(pack.source.path, pack.out.file("000.pack"), &problem));
        EXPECT_THAT(problem, HasSubstr(c.expected));
        EXPECT_TRUE(filesIn(pack.out.path).empty());
    }
}

TEST(PackBuilder, ReplacesAnOldPackOnlyOnceTheNewOneIsWhole) {
    PackSource pack;
    const std::string outPath = pack.out.file("000.pack");
    writeFile(outPath, "old");
    pack.list("level100.lvl\nlevel999.lvl\n");
    EXPECT_FALSE(Puzzle::createPack(pack.source.path, outPath));
    EXPECT_EQ(readWholeFile(outPath), "old");
    pack.list("level100.lvl\n");
    EXPECT_TRUE(Puzzle::createPack(pack.source.path, outPath));
    EXPECT_EQ(parsePack(readWholeFile(outPath).value()).levels.size(), 1u);
    EXPECT_EQ(filesIn(pack.out.path).size(), 1u);
    EXPECT_FALSE(Puzzle::createPack(pack.source.path, pack.out.file("no/such/dir/000.pack")));
}
