/*
 * Exercises the progress and settings that ConfigManager keeps: puzzle and pack status, hints,
 * players, unlocks and battle counts. A test changes values through the manager and reads them
 * back, from the same manager or from a new one that restart builds on the same directory, which
 * shows what reached the save file. Fake analytics and rating services record what the manager
 * reports to them. Several tests rest on the new game's 5 hints and on a save file that does not
 * exist until a change writes it.
 */
#include "ConfigManagerFixture.h"
#include "files/RegularFile.h"
#include "services/SaveFile.h"

#include <functional>

namespace {
// Lets the tests name a shape by its number, including numbers outside the table such as -1, which
// must be refused.
PlayerAtom::ShapeType shape(int value) {
    return static_cast<PlayerAtom::ShapeType>(value);
}
MusicSoundManager::Instrument instrument(int value) {
    return static_cast<MusicSoundManager::Instrument>(value);
}
} // namespace

TEST_F(ConfigManagerTest, ANewGame) {
    EXPECT_EQ(config->getHintsNbr(), 5);
    EXPECT_EQ(config->getPuzzlePackNbr(), 16);
    // A pack's status is 0 while locked, 1 once open and 2 when all its levels are solved. A level
    // uses the same first three values for closed, open and solved, and 3 for skipped.
    EXPECT_EQ(config->getPuzzlePackStatus(0), 1);
    for (int pack = 1; pack < 16; ++pack) {
        EXPECT_EQ(config->getPuzzlePackStatus(pack), 0) << pack;
    }
    EXPECT_EQ(config->getPuzzleStatus(0, 0), 1);
    EXPECT_EQ(config->getPuzzleStatus(0, 1), 0);
    // 16 packs of 100 levels each.
    EXPECT_EQ(config->getTotalPuzzleCount(), 1600);
    EXPECT_EQ(config->getTotalSolvedPuzzleCount(), 0);
    EXPECT_EQ(config->getTotalUnlockedPuzzleCount(), 0);
    EXPECT_EQ(config->getPuzzleRank(0, 0), 2);

    EXPECT_EQ(config->getPlayerType(0), ConfigManager::Human);
    EXPECT_EQ(config->getPlayerInstrument(0), MusicSoundManager::Bell);
    EXPECT_EQ(config->getPlayerShape(0), 0);
    EXPECT_EQ(config->getPlayerType(1), ConfigManager::Computer);
    EXPECT_EQ(config->getAILevel(1), 1);
    EXPECT_EQ(config->getPlayerInstrument(1), MusicSoundManager::Piano);
    EXPECT_EQ(config->getPlayerShape(1), 1);
    EXPECT_EQ(config->getPlayerType(2), ConfigManager::None);
    EXPECT_EQ(config->getPlayerType(3), ConfigManager::None);

    EXPECT_TRUE(config->isInstrumentUnlocked(MusicSoundManager::Piano) &&
                config->isInstrumentUnlocked(MusicSoundManager::Bell));
    EXPECT_FALSE(config->isInstrumentUnlocked(MusicSoundManager::Drums));
    EXPECT_TRUE(config->isShapeUnlocked(shape(2)));
    EXPECT_FALSE(config->isShapeUnlocked(shape(3)));
    EXPECT_FALSE(config->isBattleModeUnlocked());
    EXPECT_TRUE(config->shouldAskForPuzzleTutorial());
    EXPECT_TRUE(config->shouldAskForBattleTutorial());
    EXPECT_TRUE(config->areAdsEnabled());
    // Building a manager and reading from it writes no file; it takes a change to do that.
    EXPECT_FALSE(saveFileExists());
}

TEST_F(ConfigManagerTest, TheFirstLevelFinishWritesTheWholeFile) {
    config->finishedPuzzle(0, 0, true);
    const std::vector<unsigned char> file =
        readRegularFile(directory.file("quillora.cfg"), SaveFile::largestFile).bytes;
    // The file has a fixed layout, so one finished level already gives it its full size. Stopping
    // here on a wrong size also keeps the indexing below within the bytes read.
    ASSERT_EQ(file.size(), 25837u);
    EXPECT_EQ(file[0], 4);
    // The four bytes after the first hold the length of the rest, lowest byte first: 25837 less
    // the 5 header bytes is 25832.
    EXPECT_EQ(file[1] | file[2] << 8 | file[3] << 16 | file[4] << 24, 25832);
}

TEST_F(ConfigManagerTest, ValuesOutsideTheTablesFallBack) {
    // Each getter has its own fallback, and it need not be 0: instrument and AI level fall back to
    // 1, and the rank to 2, the same as for a level not yet played.
    EXPECT_EQ(config->getPlayerType(4), ConfigManager::None);
    EXPECT_EQ(config->getPlayerInstrument(-1), 1);
    EXPECT_EQ(config->getAILevel(-1), 1);
    EXPECT_EQ(config->getPlayerShape(9), 0);
    EXPECT_EQ(config->getPuzzleAttemps(16, 0), 0);
    EXPECT_EQ(config->getPuzzlePowerUps(0, 100), 0);
    EXPECT_EQ(config->getPuzzleRank(-1, 0), 2);
    EXPECT_FALSE(config->wasSolvedWithoutPowerup(0, -1));
    EXPECT_EQ(config->getPuzzleStatus(0, 100), 0);
    EXPECT_EQ(config->getPuzzlePackSolvedNbr(16), 0);
    EXPECT_EQ(config->getPuzzlePackStatus(-1), 0);
    EXPECT_FALSE(config->isInstrumentUnlocked(instrument(14)));
    EXPECT_FALSE(config->isShapeUnlocked(shape(-1)));

    // Changes outside the tables are refused without a save.
    const std::vector<std::function<void()>> refused{
        [&] { config->setPlayerType(4, ConfigManager::Human); },
        [&] { config->setAILevel(-1, AI::Expert); },
        [&] { config->setPlayerInstrument(4, MusicSoundManager::Bass); },
        [&] { config->setPlayerShape(-1, shape(5)); },
        [&] { config->usedPowerUp(16, 0); },
        [&] { config->skippedPuzzle(0, 100); },
        [&] { config->setPuzzleSolvedWithoutPowerup(-1, 0); },
        [&] { config->unlockPuzzlePack(16); },
        [&] { config->unlockPuzzlePack(0); },
        [&] { config->unlockInstrument(instrument(14)); },
        [&] { config->unlockShape(shape(-1)); },
        [&] { config->unlockFirstPuzzlePack(); },
        [&] { EXPECT_FALSE(config->useHint(6)); },
    };
    // Some of these are refused for other reasons than their range: pack 0 is already open, and 5
    // hints pay neither the 50 for the next pack nor the 6 asked of useHint.
    for (const auto& change : refused) {
        change();
    }
    // One check after the loop is enough, because a file written by any of the changes would still
    // be there.
    EXPECT_FALSE(saveFileExists());
    EXPECT_EQ(config->getHintsNbr(), 5);
}

TEST_F(ConfigManagerTest, EveryChangeIsSavedBeforeItReturns) {
    // Finishing a level saves even for pack 17, which is outside the 16 packs, unlike the
    // out-of-range calls that are refused without a save.
    const std::vector<std::function<void(ConfigManager&)>> changes{
        [](ConfigManager& c) { c.finishedPuzzle(0, 0, false); },
        [](ConfigManager& c) { c.finishedPuzzle(17, 0, true); },
        [](ConfigManager& c) { c.usedPowerUp(0, 0); },
        [](ConfigManager& c) { c.skippedPuzzle(0, 0); },
        [](ConfigManager& c) { c.setPuzzleSolvedWithoutPowerup(0, 0); },
        [](ConfigManager& c) { c.unlockPuzzlePack(1); },
        [](ConfigManager& c) { c.useHint(1); },
        [](ConfigManager& c) { c.addHints(1); },
        [](ConfigManager& c) { c.unlockBattleMode(); },
        [](ConfigManager& c) { c.increaseBattleCount(false); },
        [](ConfigManager& c) { c.setPlayerType(3, ConfigManager::Computer); },
        [](ConfigManager& c) { c.setAILevel(1, AI::Expert); },
        [](ConfigManager& c) { c.setPlayerInstrument(0, MusicSoundManager::DistortedGuitar); },
        [](ConfigManager& c) { c.setPlayerShape(0, shape(2)); },
        [](ConfigManager& c) { c.unlockInstrument(MusicSoundManager::SaturatedGuitar); },
        [](ConfigManager& c) { c.unlockShape(shape(5)); },
        [](ConfigManager& c) { c.dontAskForPuzzleTutorial(); },
        [](ConfigManager& c) { c.dontAskForBattleTutorial(); },
        [](ConfigManager& c) { c.disableAds(); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Each change gets its own directory and manager; in a shared one, the file left by an
        // earlier change would hide a later change that does not save.
        TemporaryDirectory fresh;
        ConfigPlatform p = platform();
        // Must be set before the manager is built from p. The other services remain the fixture's
        // fakes.
        p.writablePath = fresh.path;
        ConfigManager manager(p);
        changes[i](manager);
        // The manager is still alive here, so the file comes from the change itself and not from a
        // save on destruction.
        EXPECT_TRUE(std::filesystem::exists(fresh.file("quillora.cfg"))) << "change " << i;
    }
}

TEST_F(ConfigManagerTest, SkippingOpensTheNextLevelButDoesNotCountAsSolved) {
    config->skippedPuzzle(0, 3);
    EXPECT_EQ(config->getPuzzleStatus(0, 3), 3);
    EXPECT_EQ(config->getPuzzleStatus(0, 4), 1);
    EXPECT_EQ(config->getPuzzleStatus(0, 5), 0);

    // Solves the other 99 levels, which is not enough to complete the pack: the skipped level 3
    // holds it at status 1.
    for (int level = 0; level < 100; ++level) {
        if (level != 3) {
            config->finishedPuzzle(0, level, true);
        }
    }
    EXPECT_EQ(config->getPuzzlePackSolvedNbr(0), 99);
    EXPECT_EQ(config->getPuzzlePackStatus(0), 1);
    // Solving a skipped level turns its 3 into a 2, and as the hundredth solved level it completes
    // the pack.
    config->finishedPuzzle(0, 3, true);
    EXPECT_EQ(config->getPuzzleStatus(0, 3), 2);
    EXPECT_EQ(config->getPuzzlePackStatus(0), 2);
    EXPECT_EQ(config->getTotalSolvedPuzzleCount(), 100);
    EXPECT_EQ(config->getTotalUnlockedPuzzleCount(), 100);
}

TEST_F(ConfigManagerTest, TheFirstWinDecidesTheRankAndLaterWinsChangeNothing) {
    config->finishedPuzzle(0, 2, false);
    config->finishedPuzzle(0, 2, false);
    config->finishedPuzzle(0, 2, true);
    // The winning try counts as an attempt too: two losses and a win make 3.
    EXPECT_EQ(config->getPuzzleRank(0, 2), 2);
    EXPECT_EQ(config->getPuzzleAttemps(0, 2), 3);

    // One more loss before the win than above, in another pack, gives rank 3 instead of 2.
    for (int i = 0; i < 3; ++i) {
        config->finishedPuzzle(1, 2, false);
    }
    config->finishedPuzzle(1, 2, true);
    EXPECT_EQ(config->getPuzzleRank(1, 2), 3);

    // A level won at the first try after a power-up gets rank 1.
    config->usedPowerUp(2, 35);
    config->finishedPuzzle(2, 35, true);
    EXPECT_EQ(config->getPuzzleRank(2, 35), 1);
    EXPECT_EQ(config->getPuzzlePowerUps(2, 35), 1);

    // Compared with these values, two more finishes of a level already won count as two puzzles
    // played, but add one attempt, from 3 to 4, and one rating event. The rank stays as it was.
    const int played = config->getPuzzlePlayed();
    const int events = rating.significantEvents;
    config->finishedPuzzle(0, 2, true);
    config->finishedPuzzle(0, 2, false);
    EXPECT_EQ(config->getPuzzleRank(0, 2), 2);
    EXPECT_EQ(config->getPuzzleAttemps(0, 2), 4);
    EXPECT_EQ(config->getPuzzlePlayed(), played + 2);
    EXPECT_EQ(rating.significantEvents, events + 1);
}

TEST_F(ConfigManagerTest, ZorbsAreSpentOnlyWhenThereAreEnough) {
    // 5 and 44 make 49, one short of 50. The refused payment must leave all 49 in place, and a
    // payment of exactly the balance must go through.
    config->addHints(44);
    EXPECT_FALSE(config->useHint(50));
    EXPECT_EQ(config->getHintsNbr(), 49);
    EXPECT_TRUE(config->useHint(49));
    EXPECT_EQ(config->getHintsNbr(), 0);
}

TEST_F(ConfigManagerTest, UnlockFirstPuzzlePackOpensTheLowestLockedPackForFifty) {
    // Opening packs by number costs nothing: the balance is still 5 + 44 = 49 further down. The
    // gap between 2 and 5 makes pack 3 the lowest locked one.
    config->unlockPuzzlePack(1);
    config->unlockPuzzlePack(2);
    config->unlockPuzzlePack(5);
    config->addHints(44);
    config->unlockFirstPuzzlePack();
    EXPECT_EQ(config->getPuzzlePackStatus(3), 0);
    EXPECT_EQ(config->getHintsNbr(), 49);

    // The fiftieth hint makes the same call succeed. It opens pack 3 alone and takes the whole
    // balance.
    config->addHints(1);
    config->unlockFirstPuzzlePack();
    EXPECT_EQ(config->getPuzzlePackStatus(3), 1);
    EXPECT_EQ(config->getPuzzlePackStatus(4), 0);
    EXPECT_EQ(config->getHintsNbr(), 0);

    // With every pack open there is nothing left to buy, so the 60 hints added to an empty balance
    // must not be touched.
    for (int pack = 0; pack < 16; ++pack) {
        config->unlockPuzzlePack(pack);
    }
    config->addHints(60);
    config->unlockFirstPuzzlePack();
    EXPECT_EQ(config->getHintsNbr(), 60);
}

TEST_F(ConfigManagerTest, BattlesAreCountedAndReportedToTheRatingPrompt) {
    // A won battle raises both counters, a lost one just the total, and either is a significant
    // event for the rating prompt.
    config->increaseBattleCount(true);
    config->increaseBattleCount(false);
    EXPECT_EQ(config->getBattleCount(), 2);
    EXPECT_EQ(config->getWonBattleCount(), 1);
    EXPECT_EQ(rating.significantEvents, 2);
}

TEST_F(ConfigManagerTest, UnlockingAnInstrumentOrShapeIsLoggedAfterTheSave) {
    config->unlockInstrument(MusicSoundManager::Cello);
    config->unlockShape(shape(7));
    EXPECT_TRUE(config->isInstrumentUnlocked(MusicSoundManager::Cello));
    EXPECT_TRUE(config->isShapeUnlocked(shape(7)));
    // The whole list is compared, so the order and number of events matter as well. Each id is the
    // number behind the enumerator, 11 for Cello.
    EXPECT_EQ(analytics.dispatched,
              (std::vector<std::string>{"event Battle/Unlock instrument/id/11",
                                        "event Battle/Unlock shape/id/7"}));
}

TEST_F(ConfigManagerTest, ProgressAndSettingsSurviveARestart) {
    config->finishedPuzzle(0, 0, true);
    config->skippedPuzzle(0, 1);
    config->usedPowerUp(0, 2);
    config->setPuzzleSolvedWithoutPowerup(0, 0);
    config->unlockPuzzlePack(4);
    config->unlockBattleMode();
    config->increaseBattleCount(true);
    config->setPlayerType(2, ConfigManager::Computer);
    config->setAILevel(2, AI::Expert);
    config->setPlayerInstrument(2, MusicSoundManager::Marimba);
    config->setPlayerShape(2, shape(9));
    config->unlockInstrument(MusicSoundManager::Marimba);
    config->unlockShape(shape(9));
    config->dontAskForBattleTutorial();
    // Setting the flag on the sound manager does not go through config, so it needs a later saving
    // call to reach the file. addHints on the next line is that call.
    sounds.soundEnabled = false;
    config->addHints(10);
    // Selecting a board does not save, and no saving call follows, so the restarted manager is
    // back at board 0.
    config->selectBattleGrid(2);

    // Turned back on so that the false read after the restart can come from the file alone; the
    // sound manager belongs to the fixture and outlives the old config.
    sounds.soundEnabled = true;
    restart();
    // The 5 hints of a new game plus the 10 added.
    EXPECT_EQ(config->getHintsNbr(), 15);
    EXPECT_EQ(config->getPuzzleStatus(0, 0), 2);
    EXPECT_EQ(config->getPuzzleStatus(0, 1), 3);
    EXPECT_EQ(config->getPuzzlePowerUps(0, 2), 1);
    EXPECT_TRUE(config->wasSolvedWithoutPowerup(0, 0));
    EXPECT_EQ(config->getPuzzlePackStatus(4), 1);
    EXPECT_TRUE(config->isBattleModeUnlocked());
    EXPECT_EQ(config->getBattleCount(), 1);
    EXPECT_EQ(config->getWonBattleCount(), 1);
    // The finished level counts as played, the skipped one does not.
    EXPECT_EQ(config->getPuzzlePlayed(), 1);
    EXPECT_EQ(config->getPlayerType(2), ConfigManager::Computer);
    EXPECT_EQ(config->getAILevel(2), 3);
    EXPECT_EQ(config->getPlayerInstrument(2), MusicSoundManager::Marimba);
    EXPECT_EQ(config->getPlayerShape(2), 9);
    EXPECT_TRUE(config->isInstrumentUnlocked(MusicSoundManager::Marimba));
    EXPECT_TRUE(config->isShapeUnlocked(shape(9)));
    EXPECT_FALSE(config->shouldAskForBattleTutorial());
    EXPECT_TRUE(config->shouldAskForPuzzleTutorial());
    EXPECT_FALSE(sounds.soundEnabled);
    EXPECT_EQ(config->getSelectedBattleGrid(), 0);
}

TEST_F(ConfigManagerTest, AnUnwritableDirectoryIsSilent) {
    ConfigPlatform p = platform();
    // This folder is not created, so the save cannot be written. The change must still take effect
    // in memory, 5 + 3 = 8, and no exception may reach the caller.
    p.writablePath = directory.file("missing/folder/");
    ConfigManager manager(p);
    manager.addHints(3);
    EXPECT_EQ(manager.getHintsNbr(), 8);
}
