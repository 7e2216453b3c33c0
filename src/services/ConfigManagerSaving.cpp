#include "audio/SoundManager.h"
#include "services/ConfigManager.h"
#include "services/FileStore.h"
#include "services/SaveFile.h"

// The board flags and the sound setting live with the boards and the sound manager; the save
// file keeps them with the rest.
void ConfigManager::gatherBoardAndSoundFlags() {
    progress.gridLocked.clear();
    for (const auto& entry : battleGrids) {
        progress.gridLocked.push_back(entry->locked);
    }
    progress.soundEnabled = sounds.soundEnabled;
}

void ConfigManager::save() {
    gatherBoardAndSoundFlags();
    // A failed save stays silent: the previous file is left whole and the next save retries.
    FileStore::replaceWhole(writableFile(SaveFile::fileName), SaveFile::encode(progress));
}

void ConfigManager::load() {
    gatherBoardAndSoundFlags();
    SaveFile::decode(FileStore::readWhole(writableFile(SaveFile::fileName)), progress);
    for (std::size_t i = 0; i < battleGrids.size(); ++i) {
        battleGrids[i]->locked = progress.gridLocked[i];
    }
    sounds.soundEnabled = progress.soundEnabled;
}
