/*
 * Builds the battle boards from the catalogue and keeps which are locked and which one is
 * selected. createBattleGrids must run before load, which writes the saved lock flags onto the
 * existing boards by index, so the order of the catalogue ties a saved flag to its board.
 */
#include "rules/BattleBoardCatalogue.h"
#include "services/ConfigManager.h"

namespace {
// The first three boards of the catalogue are open from the start.
constexpr std::size_t openBoards = 3;
} // namespace

void ConfigManager::createBattleGrids() {
    for (const BattleBoardPlan& board : battleBoardCatalogue()) {
        auto entry = std::make_unique<BattleGridData>();
        // The size before the push is the new board's index, so boards 0, 1 and 2 start open and
        // board 3 is the first locked one.
        entry->locked = battleGrids.size() >= openBoards;
        board.buildOn(entry->grid);
        battleGrids.push_back(std::move(entry));
    }
}

int ConfigManager::getBattleGridNbr() const {
    return static_cast<int>(battleGrids.size());
}

const Grid* ConfigManager::getBattleGrid(int index) const {
    if (index < 0 || index >= getBattleGridNbr()) {
        return nullptr;
    }
    return &battleGrids[static_cast<std::size_t>(index)]->grid;
}

bool ConfigManager::isBattleGridUnlocked(int index) const {
    return index >= 0 && index < getBattleGridNbr() &&
           !battleGrids[static_cast<std::size_t>(index)]->locked;
}

void ConfigManager::unlockBattleGrid(int index) {
    // A board already open unlocks nothing, and so logs nothing.
    if (index < 0 || index >= getBattleGridNbr() || isBattleGridUnlocked(index)) {
        return;
    }
    // The flag reaches the save file at the next save, through gatherBoardAndSoundFlags.
    battleGrids[static_cast<std::size_t>(index)]->locked = false;
    logEvent("Battle", "Unlock grid", "grid_id", index);
}

void ConfigManager::selectBattleGrid(int index) {
    selectedBattleGrid = index;
}

int ConfigManager::getSelectedBattleGrid() const {
    return selectedBattleGrid;
}
