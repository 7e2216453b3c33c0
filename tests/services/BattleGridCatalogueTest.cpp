/*
 * Checks the battle boards that ConfigManager hands out: their sizes and walls, which are open
 * from the start, and how an unlock gets into the save file. Unlocking changes the running manager
 * and logs an event but writes nothing itself, so the tests restart the manager to see what was
 * kept. The last test walks each board to prove that its walls do not cut it in two.
 */
#include "ConfigManagerFixture.h"

#include <algorithm>
#include <vector>

namespace {
// Goes column by column, so the result is sorted by x and then y, and expected lists must be
// written in that order. It also reports any atom that is not a wall, since a board should hold
// nothing else.
std::vector<Position> wallsOf(const Grid& grid) {
    std::vector<Position> walls;
    for (int x = 0; x < grid.getSize().x; ++x) {
        for (int y = 0; y < grid.getSize().y; ++y) {
            const Atom* atom = grid.getAtomAtGridPos({x, y});
            if (atom != nullptr) {
                EXPECT_EQ(atom->getType(), AtomType::Wall);
                walls.push_back({x, y});
            }
        }
    }
    return walls;
}
} // namespace

TEST_F(ConfigManagerTest, ElevenBoardsOfWhichTheFirstThreeAreOpen) {
    ASSERT_EQ(config->getBattleGridNbr(), 11);
    const struct {
        Position size;
        std::size_t walls;
    } boards[] = {{{5, 8}, 0}, {{5, 5}, 0}, {{7, 11}, 0}, {{4, 4}, 0}, {{7, 7}, 8}, {{9, 9}, 13},
                  {{5, 8}, 4}, {{5, 5}, 4}, {{5, 7}, 7},  {{5, 5}, 5}, {{5, 7}, 8}};
    for (int i = 0; i < 11; ++i) {
        const Grid* grid = config->getBattleGrid(i);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->getSize(), boards[i].size) << "board " << i;
        EXPECT_EQ(wallsOf(*grid).size(), boards[i].walls) << "board " << i;
        // Being open does not follow from having no walls: board 3 has none and still starts
        // locked.
        EXPECT_EQ(config->isBattleGridUnlocked(i), i < 3) << "board " << i;
    }
    EXPECT_EQ(config->getBattleGrid(11), nullptr);
    EXPECT_EQ(config->getBattleGrid(-1), nullptr);
    EXPECT_FALSE(config->isBattleGridUnlocked(11));

    // The plus sign of board 9 and the two hooks of board 10, column by column.
    EXPECT_EQ(wallsOf(*config->getBattleGrid(9)),
              (std::vector<Position>{{1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 2}}));
    EXPECT_EQ(
        wallsOf(*config->getBattleGrid(10)),
        (std::vector<Position>{{1, 3}, {1, 4}, {1, 5}, {2, 1}, {2, 5}, {3, 1}, {3, 2}, {3, 3}}));
}

TEST_F(ConfigManagerTest, ABoardUnlockIsKeptByThePaymentThatFollowsIt) {
    config->unlockBattleGrid(7);
    EXPECT_TRUE(config->isBattleGridUnlocked(7));
    EXPECT_EQ(analytics.dispatched, std::vector<std::string>{"event Battle/Unlock grid/grid_id/7"});
    // A board already open unlocks nothing: no second event, as for a board open from the start.
    config->unlockBattleGrid(7);
    config->unlockBattleGrid(0);
    EXPECT_EQ(analytics.dispatched.size(), 1u);
    // Nothing was saved after the unlock, so the restarted manager has board 7 locked again.
    restart();
    EXPECT_FALSE(config->isBattleGridUnlocked(7));

    // The 5 starting hints and these 45 make exactly the 50 spent below. The addition saves too,
    // but before the unlock, so it is the payment's save that carries board 7.
    config->addHints(45);
    config->unlockBattleGrid(7);
    EXPECT_TRUE(config->useHint(50));
    restart();
    EXPECT_TRUE(config->isBattleGridUnlocked(7));
    EXPECT_FALSE(config->isBattleGridUnlocked(6));
}

TEST_F(ConfigManagerTest, SelectingABoardIsNeitherCheckedNorSaved) {
    config->selectBattleGrid(42);
    EXPECT_EQ(config->getSelectedBattleGrid(), 42);
    config->unlockBattleGrid(12);
    EXPECT_TRUE(analytics.dispatched.empty());
    EXPECT_FALSE(saveFileExists());
}

// A chain reaction that never settles reaches every open cell it can get to, and so ends the
// battle only when the walls leave no cell out of its reach: each board is one open region.
TEST_F(ConfigManagerTest, EveryOpenCellOfABattleBoardCanBeReachedFromEveryOther) {
    for (int i = 0; i < config->getBattleGridNbr(); ++i) {
        const Grid& grid = *config->getBattleGrid(i);
        const Position size = grid.getSize();
        const auto open = [&grid](const Position& p) {
            return grid.containsGridPos(p) && grid.getAtomAtGridPos(p) == nullptr;
        };
        std::vector<Position> unvisited;
        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) {
                if (open({x, y})) {
                    unvisited.push_back({x, y});
                }
            }
        }
        const std::size_t openCells = unvisited.size();
        // Also guards the back() below, which needs at least one open cell.
        ASSERT_GT(openCells, 0u) << "board " << i;
        std::vector<Position> reached = {unvisited.back()};
        unvisited.pop_back();
        // The list grows while it is walked, so the loop uses an index and copies each position:
        // push_back may move the elements.
        for (std::size_t next = 0; next < reached.size(); ++next) {
            const Position p = reached[next];
            for (const Position q : {Position{p.x + 1, p.y}, Position{p.x - 1, p.y},
                                     Position{p.x, p.y + 1}, Position{p.x, p.y - 1}}) {
                // Walls and positions off the board are not in unvisited, so neighbours need no
                // check of their own. Erasing a found cell lets it be reached only once, which
                // ends the walk.
                const auto found = std::find(unvisited.begin(), unvisited.end(), q);
                if (found != unvisited.end()) {
                    reached.push_back(q);
                    unvisited.erase(found);
                }
            }
        }
        EXPECT_EQ(reached.size(), openCells) << "board " << i;
    }
}
