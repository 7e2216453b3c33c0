#include "ConfigManagerFixture.h"
#include "WithoutRoot.h"
#include "files/RegularFile.h"
#include "services/FileStore.h"
#include "services/SaveFile.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::vector<unsigned char> saveBytes(const std::string& path) {
    return readRegularFile(path, SaveFile::largestFile).bytes;
}

// The names in the folder, the lock and save files aside.
std::vector<std::string> otherFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() != SaveFile::fileName) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class HostileSaveFileTest : public ConfigManagerTest {
protected:
    std::string savePath() const { return directory.file(SaveFile::fileName); }
};

} // namespace

// Each of these once aborted the start (a folder), blocked it for ever (a pipe) or took
// seconds and gigabytes (a huge file). Each now starts a new game; the save then replaces
// what is no save, except a folder, which stays and takes no save.
TEST_F(HostileSaveFileTest, WhatIsNoSaveFileStartsANewGame) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        bool replacedBySave;
    } cases[] = {
        {"a folder", [](const std::string& path) { fs::create_directory(path); }, false},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         true},
        {"a link to a device",
         [](const std::string& path) { fs::create_symlink("/dev/zero", path); }, true},
        {"a sparse file of 2 GB",
         [](const std::string& path) {
             std::ofstream{path};
             fs::resize_file(path, std::uintmax_t{2} << 30);
         },
         true},
    };
    for (const auto& item : cases) {
        config.reset();
        fs::remove_all(savePath());
        item.make(savePath());
        restart();
        EXPECT_EQ(config->getHintsNbr(), 5) << item.what;
        config->addHints(3);
        restart();
        EXPECT_EQ(config->getHintsNbr(), item.replacedBySave ? 8 : 5) << item.what;
        EXPECT_EQ(fs::is_directory(savePath()), !item.replacedBySave) << item.what;
        EXPECT_TRUE(otherFiles(directory.path).empty()) << item.what;
    }
}

// Seven battles once became one: a save that could not be opened read as no save, and the
// next save wrote a new game over it. Tests run as root, whom permissions never stop, so the
// game runs in a child process with the powers of an ordinary player.
TEST_F(HostileSaveFileTest, ASaveThatCannotBeReadIsNeverWrittenOver) {
    for (int battle = 0; battle < 7; ++battle) {
        config->increaseBattleCount(true);
    }
    config.reset();
    const std::vector<unsigned char> kept = saveBytes(savePath());
    ASSERT_FALSE(kept.empty());
    ::chmod(savePath().c_str(), 0);
    ::chmod(directory.path.c_str(), 0777);

    EXPECT_EXIT(
        {
            dropRootInThisProcess();
            restart();
            const bool newGame = config->getBattleCount() == 0 && config->getHintsNbr() == 5;
            config->increaseBattleCount(false);
            config->addHints(1);
            std::_Exit(newGame ? 0 : 1);
        },
        testing::ExitedWithCode(0), "quillora: the save file .*quillora.cfg cannot be read");

    ::chmod(savePath().c_str(), 0644);
    EXPECT_EQ(saveBytes(savePath()), kept);
    EXPECT_TRUE(otherFiles(directory.path).empty());
    restart();
    EXPECT_EQ(config->getBattleCount(), 7);
}

TEST_F(HostileSaveFileTest, AFailedSaveLeavesThePreviousFileAndNoTemporaryFile) {
    config->addHints(10);
    const std::vector<unsigned char> before = saveBytes(savePath());
    // Files may not grow past a kilobyte: every write of the save fails, even for root.
    rlimit limits{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limits), 0);
    const rlimit small{1024, limits.rlim_max};
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    config->addHints(10);
    ::setrlimit(RLIMIT_FSIZE, &limits);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(config->getHintsNbr(), 25);
    EXPECT_EQ(saveBytes(savePath()), before);
    EXPECT_TRUE(otherFiles(directory.path).empty());
    config->addHints(1);
    restart();
    EXPECT_EQ(config->getHintsNbr(), 26);
}

// A link placed at the temporary file's name was once written through, into whatever it named.
TEST_F(HostileSaveFileTest, TheSaveNeverWritesThroughALinkOrOverAnotherFile) {
    const std::string target = directory.file("elsewhere");
    std::ofstream(target) << "not the game's";
    std::vector<std::string> links = {savePath() + ".tmp"};
    // The names this process's first saves would pick are taken too: they are passed over.
    for (int write = 0; write < 3; ++write) {
        links.push_back(savePath() + ".tmp-" + std::to_string(::getpid()) + "-" +
                        std::to_string(write));
    }
    for (const std::string& link : links) {
        fs::create_symlink(target, link);
    }
    config->addHints(2);
    restart();
    EXPECT_EQ(config->getHintsNbr(), 7);
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's");
    for (const std::string& link : links) {
        EXPECT_TRUE(fs::is_symlink(link)) << link;
    }

    // What saves cut short left, the game that holds the folder takes away at its start.
    FileStore::removeLeftoverTemporaries(savePath());
    EXPECT_EQ(otherFiles(directory.path),
              (std::vector<std::string>{"elsewhere", SaveFile::fileName + std::string(".tmp")}));
}
