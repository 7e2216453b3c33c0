/*
 * Kills a process at random moments while it saves, and checks that the file left behind is a
 * complete one. Each round forks a child that saves without pause, kills it after a short delay
 * and decodes the file in the parent. The rounds share one directory, so each child finds the file
 * of the one before, and the count of attempts must not fall from round to round.
 */
#include "TemporaryDirectory.h"
#include "audio/MusicSoundManager.h"
#include "audio/SoundManager.h"
#include "files/RegularFile.h"
#include "services/ConfigManager.h"
#include "services/SaveFile.h"

#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Saves for ever: every lost attempt rewrites the file, and each saved state counts as many
// attempts on the first level as level attempts in all.
[[noreturn]] void saveUntilKilled(const std::string& directory) {
    SoundManager sounds;
    MusicSoundManager music(sounds);
    ConfigPlatform platform;
    platform.writablePath = directory;
    platform.sounds = &sounds;
    platform.music = &music;
    ConfigManager config(platform);
    for (;;) {
        config.finishedPuzzle(0, 0, false);
    }
}
} // namespace

TEST(SaveFileKill, AKillAtAnyMomentOfASaveLeavesOneOfTheSavedStates) {
    TemporaryDirectory directory;
    const std::string path = directory.file(SaveFile::fileName);
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    int lastPlayed = 0;
    bool fileWritten = false;

    for (int round = 0; round < 150; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // This call does not return, so the child cannot run on into the parent's part of the
            // loop.
            saveUntilKilled(directory.path);
        }
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that had ended by itself was not interrupted while saving, and its round would
        // prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

        const std::vector<unsigned char> file = readRegularFile(path, SaveFile::largestFile).bytes;
        // Finding no bytes is acceptable until a first save has been seen; after that, even a kill
        // in the middle of a save must leave a file.
        if (file.empty()) {
            ASSERT_FALSE(fileWritten) << "round " << round << ": the save file disappeared";
            continue;
        }
        fileWritten = true;
        SaveData loaded = newGameProgress(14, 10);
        loaded.gridLocked.assign(11, true);
        SaveFile::decode(file, loaded);
        // A whole file of one saved state saves back to exactly the same bytes.
        ASSERT_EQ(SaveFile::encode(loaded), file) << "round " << round << ": a damaged save";
        // Both numbers rise with each lost attempt, so a file mixed from two states could make
        // them differ.
        ASSERT_EQ(loaded.packs[0].levels[0].attempts, loaded.puzzlePlayed) << "round " << round;
        ASSERT_GE(loaded.puzzlePlayed, lastPlayed) << "round " << round << ": progress went back";
        lastPlayed = loaded.puzzlePlayed;
    }
    EXPECT_TRUE(fileWritten);
    EXPECT_GT(lastPlayed, 0);
}
