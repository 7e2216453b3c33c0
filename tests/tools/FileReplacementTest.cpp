#include "puzzle/FileReplacement.h"

#include "LevelFixtures.h"
#include "ScratchDirectory.h"
#include "puzzle/LevelFiles.h"
#include "puzzle/PackBuilder.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {
// Runs every writer at once, each `rounds` times, while a reader looks at the file between
// their writes; answers how many of the reader's looks found something other than what
// isWhole accepts.
int raceWriters(const std::vector<std::function<void()>>& writers, int rounds,
                const std::function<bool()>& isWhole) {
    std::atomic<int> writing{static_cast<int>(writers.size())};
    std::atomic<int> damaged{0};
    std::vector<std::thread> threads;
    for (const auto& write : writers) {
        threads.emplace_back([&, write] {
            for (int round = 0; round < rounds; ++round) {
                write();
            }
            writing -= 1;
        });
    }
    while (writing > 0) {
        damaged += isWhole() ? 0 : 1;
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    return damaged;
}
} // namespace

TEST(FileReplacement, WritesAWholeFileWithNothingBesideIt) {
    ScratchDirectory directory;
    const std::string path = directory.file("level.lvl");
    ASSERT_TRUE(replaceFile(path, "first"));
    ASSERT_TRUE(replaceFile(path, "second, longer"));
    EXPECT_EQ(filesIn(directory.path),
              (std::map<std::string, std::string>{{"level.lvl", "second, longer"}}));
    EXPECT_FALSE(replaceFile(directory.file("no/such/folder/level.lvl"), "x"));
}

// A link planted where a temporary file could go is never written through: each write makes
// a file of its own.
TEST(FileReplacement, NeverWritesThroughALink) {
    ScratchDirectory directory;
    const std::string target = directory.file("elsewhere");
    writeFile(target, "untouched");
    const std::string path = directory.file("out.pack");
    std::filesystem::create_symlink(target, path + ".part");
    ASSERT_TRUE(replaceFile(path, "pack"));
    EXPECT_EQ(readWholeFile(target), "untouched");
    EXPECT_EQ(readWholeFile(path), "pack");
}

// Writers racing into one file: every write succeeds, the file always holds one whole version,
// and no temporary file is left.
TEST(FileReplacement, RacingWritersLeaveOneWholeFile) {
    ScratchDirectory directory;
    const std::string path = directory.file("shared.lvl");
    const std::string shortBytes(1000, 's');
    const std::string longBytes(200000, 'l');
    ASSERT_TRUE(replaceFile(path, shortBytes));
    std::atomic<int> failed{0};
    const auto writer = [&](const std::string& bytes) {
        return [&, bytes] { failed += replaceFile(path, bytes) ? 0 : 1; };
    };
    const int damaged =
        raceWriters({writer(shortBytes), writer(longBytes), writer(shortBytes)}, 100, [&] {
            const std::string seen = readWholeFile(path).value_or("");
            return seen == shortBytes || seen == longBytes;
        });
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(damaged, 0);
    EXPECT_EQ(filesIn(directory.path).size(), 1u);
}

// Two pack runs into one output: each reports the levels of its own list, and the pack under
// the final name is always one of the two, whole.
TEST(FileReplacement, RacingPackRunsNeverLeaveADamagedPack) {
    ScratchDirectory one;
    ScratchDirectory three;
    ScratchDirectory out;
    for (const ScratchDirectory* source : {&one, &three}) {
        for (const int difficulty : {100, 200, 300}) {
            writeFile(source->file(std::to_string(difficulty) + ".lvl"),
                      smallLevelRecord(difficulty));
        }
    }
    writeFile(one.file("list.txt"), "200.lvl\n");
    writeFile(three.file("list.txt"), "100.lvl\n200.lvl\n300.lvl\n");
    const std::string pack = out.file("000.pack");
    ASSERT_TRUE(bindPack(one.path, pack).written);
    std::atomic<int> misreported{0};
    const auto binder = [&](const ScratchDirectory& source, std::size_t levels) {
        return [&, levels] {
            const BoundPack bound = bindPack(source.path, pack);
            misreported += bound.written && bound.levels == levels ? 0 : 1;
        };
    };
    const int damaged = raceWriters({binder(one, 1), binder(three, 3)}, 100, [&] {
        const PackContents contents = parsePack(readWholeFile(pack).value_or(""));
        const std::size_t levels = contents.levels.size();
        return contents.problem.empty() && (levels == 1 || levels == 3);
    });
    EXPECT_EQ(misreported, 0);
    EXPECT_EQ(damaged, 0);
    EXPECT_EQ(filesIn(out.path).size(), 1u);
}
