#include "services/ConfigManager.h"

namespace {
struct BattleBoard {
    Position size;
    std::vector<Position> walls;
};

// The eleven battle boards in catalogue order; the first three are open from the start.
const std::vector<BattleBoard>& battleBoards() {
    static const std::vector<BattleBoard> boards{
        {{5, 8}, {}},
        {{5, 5}, {}},
        {{7, 11}, {}},
        {{4, 4}, {}},
        // A pinwheel of four two-cell bars.
        {{7, 7}, {{1, 1}, {1, 2}, {1, 5}, {2, 5}, {5, 5}, {5, 4}, {5, 1}, {4, 1}}},
        // The centre and an L near each corner.
        {{9, 9},
         {{4, 4},
          {1, 1},
          {2, 1},
          {1, 2},
          {7, 1},
          {6, 1},
          {7, 2},
          {1, 7},
          {1, 6},
          {2, 7},
          {7, 7},
          {6, 7},
          {7, 6}}},
        {{5, 8}, {{0, 0}, {4, 0}, {0, 7}, {4, 7}}},
        {{5, 5}, {{0, 0}, {4, 0}, {0, 4}, {4, 4}}},
        // Two bars of three with a single cell between them.
        {{5, 7}, {{1, 1}, {2, 1}, {3, 1}, {2, 3}, {1, 5}, {2, 5}, {3, 5}}},
        // A plus sign in the centre.
        {{5, 5}, {{2, 2}, {3, 2}, {1, 2}, {2, 3}, {2, 1}}},
        // Two hooks, each the other turned half a turn about the free centre (2, 3).
        {{5, 7}, {{2, 1}, {3, 1}, {3, 2}, {3, 3}, {1, 3}, {1, 4}, {1, 5}, {2, 5}}},
    };
    return boards;
}

constexpr std::size_t openBoards = 3;
} // namespace

void ConfigManager::createBattleGrids() {
    for (const BattleBoard& board : battleBoards()) {
        auto entry = std::make_unique<BattleGridData>();
        entry->locked = battleGrids.size() >= openBoards;
        entry->grid.createWithSize(board.size);
        for (const Position& wall : board.walls) {
            entry->grid.createAtomAtGridPos(AtomType::Wall, wall);
        }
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
    if (index < 0 || index >= getBattleGridNbr()) {
        return;
    }
    battleGrids[static_cast<std::size_t>(index)]->locked = false;
    logEvent("Battle", "Unlock grid", "grid_id", index);
}

void ConfigManager::selectBattleGrid(int index) {
    selectedBattleGrid = index;
}

int ConfigManager::getSelectedBattleGrid() const {
    return selectedBattleGrid;
}
