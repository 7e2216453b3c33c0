#include "ConfigManagerFixture.h"

#include <vector>

namespace {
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
    restart();
    EXPECT_FALSE(config->isBattleGridUnlocked(7));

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
