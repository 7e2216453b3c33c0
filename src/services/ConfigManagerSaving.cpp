#include "audio/SoundManager.h"
#include "files/RegularFile.h"
#include "services/ConfigManager.h"
#include "services/FileStore.h"
#include "services/SaveFile.h"

#include <cstdio>
#include <cstring>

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
    if (keepUnreadableSaveFile) {
        return;
    }
    gatherBoardAndSoundFlags();
    // A failed save stays silent: the previous file is left whole and the next save retries.
    FileStore::replaceWhole(writableFile(SaveFile::fileName), SaveFile::encode(progress));
}

void ConfigManager::load() {
    gatherBoardAndSoundFlags();
    const std::string path = writableFile(SaveFile::fileName);
    // A directory, a pipe or a device by that name is no save file; neither is one larger than
    // any save, which reads as damaged.
    const RegularFileRead file = readRegularFile(path, SaveFile::largestFile);
    if (file.outcome == RegularFileRead::Outcome::Unreadable) {
        keepUnreadableSaveFile = true;
        std::fprintf(stderr,
                     "quillora: the save file %s cannot be read (%s); this run starts from a new "
                     "game and will not write over it\n",
                     path.c_str(), std::strerror(file.error));
        return;
    }
    SaveFile::decode(file.bytes, progress);
    for (std::size_t i = 0; i < battleGrids.size(); ++i) {
        battleGrids[i]->locked = progress.gridLocked[i];
    }
    sounds.soundEnabled = progress.soundEnabled;
}
