/*
 * Checks the level list of a puzzle pack: what its entries show, where it opens, what a tap on a
 * level does and how the screen is left. The tests that need progress write it with play, which
 * goes through the save file and drops the ConfigManager, and then open the list with openLevels,
 * so the screen reads the new states. That order matters, because the menu has to be built from
 * the reloaded progress. Entries are judged by what their button's children draw at fixed
 * positions.
 */
#include "scenes/PuzzleListMenu.h"

#include "MenuFixture.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/widgets/Button.h"
#include "scenes/MenuEntries.h"
#include "scenes/MenuHeader.h"
#include "scenes/PuzzleScene.h"
#include "services/ConfigManager.h"
#include "services/SaveData.h"

#include <gtest/gtest.h>

namespace {

// Level states by index, as letters: s solved, z solved without power-ups, k skipped; the
// levels after the text are as a new game leaves them.
class PuzzleListMenuTest : public MenuFixture {
protected:
    // Unlocks the pack and rewrites its levels from the text. "szk" makes level 0 solved, level 1
    // solved without power-ups and level 2 skipped, while a letter outside these three, such as n,
    // sets no flag.
    void play(int pack, const std::string& states) {
        changeSavedProgress([&](SaveData& data) {
            data.packs[static_cast<std::size_t>(pack)].unlocked = true;
            auto& levels = data.packs[static_cast<std::size_t>(pack)].levels;
            for (std::size_t i = 0; i < levels.size(); ++i) {
                PuzzleDataV2& level = levels[i];
                // Starting from a default level wipes what an earlier call in the same test saved,
                // which the loop over several cases relies on.
                level = PuzzleDataV2();
                if (i >= states.size()) {
                    continue;
                }
                level.solved = states[i] == 's' || states[i] == 'z';
                level.solvedWithoutPowerup = states[i] == 'z';
                level.skipped = states[i] == 'k';
            }
        });
    }

    // The level list pushed over a plain screen standing for the pack list.
    PuzzleListMenu* openLevels(int pack) {
        runScene(engine::Scene::create());
        engine::Director::getInstance().pushScene(PuzzleListMenu::createScene(pack));
        driver.step();
        // About 36 frames, so that the list has come to rest before positions are read or tapped.
        driver.runFor(0.6f);
        return running<PuzzleListMenu>();
    }

    // Finds the icon by its exact place on the button, so moving it in the layout makes this
    // return null.
    static engine::Node* stateIcon(const engine::Node* entry) {
        for (engine::Node* child : getEntryButton(entry)->getChildren()) {
            if (child->getPosition() == engine::Vec2(34, 29)) {
                return child;
            }
        }
        return nullptr;
    }
    // The position is compared first, so only a child in the ZORB's place is drawn to see which
    // frame it uses. Counting instead of stopping at the first match would also reveal a doubled
    // icon.
    static int zorbsOn(const engine::Node* entry) {
        int found = 0;
        for (engine::Node* child : getEntryButton(entry)->getChildren()) {
            found += child->getPosition() == engine::Vec2(581, 29) &&
                     drawsFrame(*child, "icon_zorb.png");
        }
        return found;
    }
};

TEST_F(PuzzleListMenuTest, LevelsShowTheirNumberStateAndDifficulty) {
    play(1, "szk");
    PuzzleListMenu* menu = openLevels(1);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getHeader()->getTitleLabel()->getString(), "Pack 2");
    EXPECT_NE(std::find(hits().begin(), hits().end(), "screen PuzzleListMenu"), hits().end());

    const engine::ScrollList& list = *menu->getLevelList();
    ASSERT_EQ(list.getItems().size(), 100u);
    struct Expected {
        int level;
        const char* label;
        const char* icon;
        std::uint8_t opacity;
        engine::Color3B color;
        int zorbs;
    };
    // Labels count through the packs: pack 1, level 0 gives 1 * 100 + 0 + 1 = 101. The rows sit at
    // the edges of the difficulty colours, which change at levels 10, 40, 70 and 90. The skipped
    // level has a tint of its own, and level 3, the first one neither solved nor skipped, is the
    // last that is not dimmed.
    const Expected table[] = {
        {0, "Level 101", "icon_done.png", 255, {255, 255, 255}, 0},
        {1, "Level 102", "icon_done.png", 255, {255, 255, 255}, 1},
        {2, "Level 103", "icon_skipped.png", 255, {134, 193, 249}, 0},
        {3, "Level 104", "icon_next.png", 255, {255, 255, 255}, 0},
        {4, "Level 105", "icon_lock.png", 128, {255, 255, 255}, 0},
        {9, "Level 110", "icon_lock.png", 128, {255, 255, 255}, 0},
        {10, "Level 111", "icon_lock.png", 128, {255, 254, 150}, 0},
        {39, "Level 140", "icon_lock.png", 128, {255, 254, 150}, 0},
        {40, "Level 141", "icon_lock.png", 128, {255, 174, 91}, 0},
        {70, "Level 171", "icon_lock.png", 128, {255, 107, 69}, 0},
        {89, "Level 190", "icon_lock.png", 128, {255, 107, 69}, 0},
        {90, "Level 191", "icon_lock.png", 128, {255, 78, 110}, 0},
        {99, "Level 200", "icon_lock.png", 128, {255, 78, 110}, 0},
    };
    for (const Expected& row : table) {
        SCOPED_TRACE(row.label);
        const engine::Node* entry = list.getItem(row.level);
        EXPECT_EQ(entry->getTag(), row.level);
        EXPECT_EQ(getEntryLabel(entry, "Label")->getString(), row.label);
        engine::Node* icon = stateIcon(entry);
        // Stops here on a missing icon, since the next lines dereference it.
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(drawsFrame(*icon, row.icon));
        EXPECT_FLOAT_EQ(icon->getScale(), 0.8f);
        EXPECT_EQ(entry->getOpacity(), row.opacity);
        EXPECT_EQ(entry->getColor(), row.color);
        EXPECT_EQ(zorbsOn(entry), row.zorbs);
    }
    EXPECT_TRUE(getEntryButton(list.getItem(0))->isCascadeColorEnabled())
        << "the tint reaches it all";
}

TEST_F(PuzzleListMenuTest, TheListOpensOnTheSkippedLevelOrTheLastOpenOne) {
    struct Case {
        std::string states;
        int centred;
    };
    // A skipped level wins over the open one after it, so the first case centres 12 and not 13.
    // With 30 solved levels the open one is index 30. A new pack and a fully solved one both stay
    // at the top.
    const Case cases[] = {
        {"sssssssssssskn", 12}, // 12 skipped, 13 open, the rest locked
        {"ssssssssssssssssssssssssssssss", 30},
        {"", 0},
        {std::string(100, 's'), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.states);
        play(0, c.states);
        PuzzleListMenu* menu = openLevels(0);
        const engine::ScrollList& list = *menu->getLevelList();
        // The first level cannot be scrolled to the middle, so 0 stands for an unscrolled list
        // here.
        if (c.centred == 0) {
            EXPECT_FLOAT_EQ(list.getScrollOffset(), 0) << "the first level is at the top";
        } else {
            EXPECT_NEAR(centreOf(*list.getItem(c.centred)).y, centreOf(list).y, 0.5);
        }
        // Ends the running scenes before the next case replaces the progress and the ConfigManager
        // they were built on.
        engine::Director::getInstance().end();
    }
}

TEST_F(PuzzleListMenuTest, AnOpenLevelStartsAndALockedOneOnlyClicks) {
    // Level 0 is solved, 1 skipped and 2 open, which leaves 3 as the first locked one.
    play(2, "sk");
    PuzzleListMenu* menu = openLevels(2);
    tap(*getEntryButton(menu->getLevelList()->getItem(3)));
    // One frame more than tap gives, so that a scene pushed by the tap would be running by now and
    // the check below could notice it.
    driver.step();
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(running<PuzzleListMenu>(), menu);

    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        tap(*getEntryButton(menu->getLevelList()->getItem(level)));
        driver.step();
        const PuzzleScene* puzzle = running<PuzzleScene>();
        ASSERT_NE(puzzle, nullptr);
        EXPECT_EQ(puzzle->getPack(), 2);
        EXPECT_EQ(puzzle->getLevel(), level);
        engine::Director::getInstance().popScene();
        driver.runFor(0.6f);
        // The covered menu is the same object after the pop, so the pointer from before remains
        // usable in the next round.
        ASSERT_EQ(running<PuzzleListMenu>(), menu);
    }
}

TEST_F(PuzzleListMenuTest, TheBackButtonAndTheBackKeyLeaveForThePackList) {
    openLevels(0);
    tap(*running<PuzzleListMenu>()->getHeader()->getButton());
    driver.step();
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(stackSize(), 1u);

    // Running a new root scene replaces the old stack, so the size is again 1 after leaving. The
    // click count, however, goes on from the first half of the test.
    openLevels(0);
    pressBack();
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_EQ(running<PuzzleListMenu>(), nullptr);
}

} // namespace
