/*
 * Keeps the player's progress through the puzzle packs in progress.packs and answers questions
 * about it. Single levels are looked up through findLevel, which returns null for a pack or level
 * outside the saved data; readers then give a default and writers change no level. Changes are
 * saved at once. Levels within a pack open one after another, as the one before is solved or
 * skipped, while packs can be opened for hints.
 */
#include "services/ConfigManager.h"
#include "services/PuzzleRank.h"
#include "services/SaturatingAdd.h"

#include <algorithm>

namespace {
constexpr int packUnlockPrice = 50;
} // namespace

// The pointer goes into the vectors of progress.packs, so it must not be kept across a change of
// their size.
PuzzleDataV2* ConfigManager::findLevel(int pack, int level) {
    if (pack < 0 || static_cast<std::size_t>(pack) >= progress.packs.size()) {
        return nullptr;
    }
    std::vector<PuzzleDataV2>& levels = progress.packs[static_cast<std::size_t>(pack)].levels;
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        return nullptr;
    }
    return &levels[static_cast<std::size_t>(level)];
}

const PuzzleDataV2* ConfigManager::findLevel(int pack, int level) const {
    return const_cast<ConfigManager*>(this)->findLevel(pack, level);
}

int ConfigManager::getPuzzlePackNbr() const {
    return static_cast<int>(puzzlePackCount);
}

int ConfigManager::getPuzzleCount(int) const {
    return static_cast<int>(puzzlesPerPack);
}

int ConfigManager::getPuzzlePackSolvedNbr(int pack) const {
    if (pack < 0 || static_cast<std::size_t>(pack) >= progress.packs.size()) {
        return 0;
    }
    const std::vector<PuzzleDataV2>& levels = progress.packs[static_cast<std::size_t>(pack)].levels;
    return static_cast<int>(std::count_if(levels.begin(), levels.end(),
                                          [](const PuzzleDataV2& level) { return level.solved; }));
}

// Gives 0 for a locked or unknown pack, 1 for an open one and 2 when its solved levels number
// puzzlesPerPack; a level merely skipped does not count towards 2.
int ConfigManager::getPuzzlePackStatus(int pack) const {
    if (pack < 0 || static_cast<std::size_t>(pack) >= progress.packs.size() ||
        !progress.packs[static_cast<std::size_t>(pack)].unlocked) {
        return 0;
    }
    return getPuzzlePackSolvedNbr(pack) == getPuzzleCount(pack) ? 2 : 1;
}

// Gives 0 for closed, 1 for playable, 2 for solved and 3 for skipped. Solved is tested first, so a
// skipped level that is solved later reads 2. Whether the pack itself is unlocked is not looked
// at; getPuzzlePackStatus tells that.
int ConfigManager::getPuzzleStatus(int pack, int level) const {
    const PuzzleDataV2* data = findLevel(pack, level);
    if (data == nullptr) {
        return 0;
    }
    if (data->solved) {
        return 2;
    }
    if (data->skipped) {
        return 3;
    }
    if (level == 0) {
        return 1;
    }
    const PuzzleDataV2* previous = findLevel(pack, level - 1);
    // previous cannot be null: level is at least 1 here and its own lookup succeeded, so the level
    // before it exists too.
    return previous->solved || previous->skipped ? 1 : 0;
}

int ConfigManager::getPuzzleAttemps(int pack, int level) const {
    const PuzzleDataV2* data = findLevel(pack, level);
    return data != nullptr ? data->attempts : 0;
}

int ConfigManager::getPuzzlePowerUps(int pack, int level) const {
    const PuzzleDataV2* data = findLevel(pack, level);
    return data != nullptr ? data->powerUps : 0;
}

int ConfigManager::getPuzzleRank(int pack, int level) const {
    const PuzzleDataV2* data = findLevel(pack, level);
    return data != nullptr ? data->rank : PuzzleDataV2{}.rank;
}

bool ConfigManager::wasSolvedWithoutPowerup(int pack, int level) const {
    const PuzzleDataV2* data = findLevel(pack, level);
    return data != nullptr && data->solvedWithoutPowerup;
}

int ConfigManager::getTotalPuzzleCount() const {
    int total = 0;
    for (int pack = 0; pack < getPuzzlePackNbr(); ++pack) {
        total += getPuzzleCount(pack);
    }
    return total;
}

int ConfigManager::getTotalSolvedPuzzleCount() const {
    int total = 0;
    for (int pack = 0; pack < getPuzzlePackNbr(); ++pack) {
        total += getPuzzlePackSolvedNbr(pack);
    }
    return total;
}

int ConfigManager::getTotalUnlockedPuzzleCount() const {
    int total = 0;
    for (int pack = 0; pack < getPuzzlePackNbr(); ++pack) {
        // An open pack counts with all its levels once one of them is solved; until then it adds
        // nothing.
        if (getPuzzlePackStatus(pack) != 0 && getPuzzlePackSolvedNbr(pack) > 0) {
            total += getPuzzleCount(pack);
        }
    }
    return total;
}

int ConfigManager::getPuzzlePlayed() const {
    return progress.puzzlePlayed;
}

void ConfigManager::finishedPuzzle(int pack, int level, bool won) {
    progress.puzzlePlayed = saturatingAdd(progress.puzzlePlayed, 1);
    if (won) {
        progress.puzzleWonCount = saturatingAdd(progress.puzzleWonCount, 1);
        reportSignificantEvent();
    }
    PuzzleDataV2* data = findLevel(pack, level);
    // A repeated win leaves the level as it is, but a loss counts even after a win. Two losses and
    // a win give 3 attempts and fix the rank from 3; a further loss makes 4 and the rank stays.
    if (data != nullptr && (!won || !data->solved)) {
        data->attempts = saturatingAdd(data->attempts, 1);
        if (won) {
            data->solved = true;
            data->rank = rankOfFirstWin(level, data->attempts, data->powerUps);
        }
    }
    save();
}

void ConfigManager::usedPowerUp(int pack, int level) {
    if (PuzzleDataV2* data = findLevel(pack, level)) {
        data->powerUps = saturatingAdd(data->powerUps, 1);
        save();
    }
}

void ConfigManager::skippedPuzzle(int pack, int level) {
    if (PuzzleDataV2* data = findLevel(pack, level)) {
        data->skipped = true;
        save();
    }
}

void ConfigManager::setPuzzleSolvedWithoutPowerup(int pack, int level) {
    if (PuzzleDataV2* data = findLevel(pack, level)) {
        data->solvedWithoutPowerup = true;
        save();
    }
}

void ConfigManager::unlockPuzzlePack(int pack) {
    if (pack < 0 || static_cast<std::size_t>(pack) >= progress.packs.size() ||
        progress.packs[static_cast<std::size_t>(pack)].unlocked) {
        return;
    }
    progress.packs[static_cast<std::size_t>(pack)].unlocked = true;
    save();
}

void ConfigManager::unlockFirstPuzzlePack() {
    // With 49 hints nothing opens; 50 are enough. The price goes to useHint only once a locked
    // pack is found, so with every pack open nothing is spent.
    if (progress.hintsNbr < packUnlockPrice) {
        return;
    }
    const auto locked = std::find_if(progress.packs.begin(), progress.packs.end(),
                                     [](const PuzzlePackData& pack) { return !pack.unlocked; });
    if (locked == progress.packs.end()) {
        return;
    }
    unlockPuzzlePack(static_cast<int>(locked - progress.packs.begin()));
    useHint(packUnlockPrice);
}
