/*
 * Checks the main menu's layout, its progress rings, its three entries and its sound switch.
 * Progress is entered through config(), the menu is then run as the bottom scene, and stepping the
 * driver plays the ring animation or completes a scene change. Several tests cover the menu with
 * another scene and pop it again, because the menu object survives underneath and has to refresh
 * itself on return. Its pointer therefore stays good for the rest of such a test.
 */
#include "scenes/MainMenuScene.h"

#include "MenuFixture.h"
#include "audio/SoundManager.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/RadialProgress.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "files/RegularFile.h"
#include "scenes/BattleMenuScene.h"
#include "scenes/PuzzlePackMenu.h"
#include "scenes/StoreMenu.h"
#include "services/ConfigManager.h"
#include "services/SaveData.h"
#include "services/SaveFile.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class MainMenuSceneTest : public MenuFixture {
protected:
    MainMenuScene* openMenu() {
        runScene(MainMenuScene::createScene());
        return running<MainMenuScene>();
    }

    // The entry buttons of the menu, top to bottom.
    static std::vector<engine::Button*> entries(const MainMenuScene& menu) {
        std::vector<engine::Button*> found;
        for (engine::Node* child : menu.getChildren()) {
            auto* button = dynamic_cast<engine::Button*>(child);
            if (button != nullptr && button != menu.getSoundButton()) {
                found.push_back(button);
            }
        }
        return found;
    }
};

TEST_F(MainMenuSceneTest, AFreshGameShowsEmptyRingsAndALockedBattleEntry) {
    MainMenuScene* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Longer than the two seconds the rings take to fill, so the zeros below are final values and
    // not just the start of the animation.
    driver.runFor(2.5f);
    EXPECT_FLOAT_EQ(menu->getPuzzleRing()->getPercentage(), 0);
    EXPECT_FLOAT_EQ(menu->getBattleRing()->getPercentage(), 0);
    EXPECT_EQ(menu->getPuzzlePercentLabel()->getString(), "0%");
    EXPECT_EQ(menu->getBattlePercentLabel()->getString(), "0%");

    engine::Button* battle = menu->getBattleButton();
    EXPECT_FALSE(battle->isEnabled());
    EXPECT_EQ(battle->getOpacity(), 128);
    // With cascading on, the half opacity of 128 also fades what lies on the button.
    EXPECT_TRUE(battle->isCascadeOpacityEnabled());
    EXPECT_TRUE(menu->getBattleLock()->isVisible());

    tap(*battle);
    pressBack();
    driver.step();
    EXPECT_EQ(clicks(), 0) << "a locked Battle entry and the back key make no sound";
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_EQ(running<MainMenuScene>(), menu);
}

TEST_F(MainMenuSceneTest, EntriesAndRingsShareTheScreen) {
    MainMenuScene* menu = openMenu();
    const auto found = entries(*menu);
    ASSERT_EQ(found.size(), 3u);
    // Heights count up from the bottom of a screen 960 high, so each entry is 120 lower than the
    // one before.
    const float ys[] = {960 - 420, 960 - 540, 960 - 660};
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(centreOf(*found[i]), engine::Vec2(320, ys[i])) << "entry " << i;
    }
    EXPECT_EQ(found[1], menu->getBattleButton());
    // Relative to the button, not to the screen.
    EXPECT_EQ(menu->getBattleLock()->getPosition(), engine::Vec2(560 - 50, 61));

    // Two rings 150 wide and three equal gaps across 640, halfway down from the Store entry.
    const float gap = (640 - 300) / 3.0f;
    const float y = (960 - 660 - 61) / 2.0f;
    const engine::Vec2 puzzle = centreOf(*menu->getPuzzleRing());
    const engine::Vec2 battle = centreOf(*menu->getBattleRing());
    EXPECT_NEAR(puzzle.x, gap + 75, 1e-3);
    EXPECT_NEAR(battle.x, 640 - gap - 75, 1e-3);
    EXPECT_NEAR(puzzle.y, y, 1e-3);
    EXPECT_NEAR(battle.y, y, 1e-3);
    EXPECT_EQ(centreOf(*menu->getSoundButton()), engine::Vec2(69, 900));
}

TEST_F(MainMenuSceneTest, RingsFillOverTwoSecondsWhileTheirNumbersCountUp) {
    // 30 of the 100 levels of the first pack; a second pack open but untouched does not count.
    for (int level = 0; level < 30; ++level) {
        config().finishedPuzzle(0, level, true);
    }
    config().unlockPuzzlePack(1);
    // Three wins in seven battles are 42.857 percent. The ring shows the fraction, while its label
    // drops it and reads 42%.
    for (bool won : {true, false, true, false, false, true, false}) {
        config().increaseBattleCount(won);
    }
    MainMenuScene* menu = openMenu();

    // The number counts up through every value on its way, never back.
    std::vector<std::string> shown{menu->getPuzzlePercentLabel()->getString()};
    // Frame 60 is halfway through the two seconds, so they take 120 frames, and 132 leave a little
    // to spare.
    for (int frame = 1; frame <= 132; ++frame) {
        driver.step();
        if (menu->getPuzzlePercentLabel()->getString() != shown.back()) {
            shown.push_back(menu->getPuzzlePercentLabel()->getString());
        }
        if (frame == 60) {
            EXPECT_NEAR(menu->getPuzzleRing()->getPercentage(), 15, 0.6)
                << "halfway through an ease in and out";
        }
    }
    EXPECT_FLOAT_EQ(menu->getPuzzleRing()->getPercentage(), 30);
    EXPECT_EQ(shown.back(), "30%");
    // Only changes are recorded, so 0% to 30% must give exactly 31 texts. A skipped value or a
    // step back would break the count or the comparison below.
    ASSERT_EQ(shown.size(), 31u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i], std::to_string(i) + "%");
    }
    EXPECT_NEAR(menu->getBattleRing()->getPercentage(), 42.857f, 1e-3);
    EXPECT_EQ(menu->getBattlePercentLabel()->getString(), "42%");
}

TEST_F(MainMenuSceneTest, EachEntryClicksOnTouchAndOpensItsScreenOnRelease) {
    // Without this the Battle entry is disabled and its touch would neither click nor open
    // anything.
    config().unlockBattleMode();
    MainMenuScene* menu = openMenu();
    // In the same order as entries() gives the buttons, since one index serves both.
    const std::vector<std::function<bool()>> opened = {
        [this] { return running<PuzzlePackMenu>() != nullptr; },
        [this] { return running<BattleMenuScene>() != nullptr; },
        [this] { return running<StoreMenu>() != nullptr; },
    };
    for (std::size_t i = 0; i < opened.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Button* entry = entries(*menu)[i];
        driver.touchBegan(centreOf(*entry));
        EXPECT_EQ(clicks(), static_cast<int>(i) + 1) << "the click comes with the touch";
        driver.step();
        // Holding the entry for a step opens nothing; only the release does.
        EXPECT_EQ(stackSize(), 1u);
        driver.touchEnded(centreOf(*entry));
        driver.step();
        EXPECT_EQ(stackSize(), 2u);
        EXPECT_TRUE(opened[i]());
        engine::Director::getInstance().popScene();
        driver.step();
        // Fatal, because the next round takes its button from this same menu.
        ASSERT_EQ(running<MainMenuScene>(), menu);
    }
}

TEST_F(MainMenuSceneTest, ComingBackReplaysTheRings) {
    for (int level = 0; level < 10; ++level) {
        config().finishedPuzzle(0, level, true);
    }
    MainMenuScene* menu = openMenu();
    driver.runFor(2.5f);
    ASSERT_FLOAT_EQ(menu->getPuzzleRing()->getPercentage(), 10);
    engine::Director::getInstance().pushScene(engine::Scene::create());
    driver.step();
    engine::Director::getInstance().popScene();
    driver.step();
    // One step into the new two-second run the ring is still close to zero, whereas a ring that
    // kept its state would read 10.
    EXPECT_LT(menu->getPuzzleRing()->getPercentage(), 1) << "the ring starts again from empty";
    driver.runFor(2.1f);
    EXPECT_FLOAT_EQ(menu->getPuzzleRing()->getPercentage(), 10);
}

TEST_F(MainMenuSceneTest, TheSoundSwitchClicksBeforeItTurnsSoundOff) {
    MainMenuScene* menu = openMenu();
    SoundManager& sounds = *SoundManager::getSingletonPtr();
    engine::Button& button = *menu->getSoundButton();
    EXPECT_TRUE(drawsFrame(button, "sound_on.png"));

    tap(button);
    EXPECT_FALSE(sounds.soundEnabled);
    EXPECT_EQ(clicks(), 1) << "switching off still clicks";
    EXPECT_TRUE(drawsFrame(button, "sound_off.png"));
    // The off picture replaces the on picture and is not just drawn over it.
    EXPECT_FALSE(drawsFrame(button, "sound_on.png"));

    tap(button);
    EXPECT_TRUE(sounds.soundEnabled);
    // Still the one click from switching off.
    EXPECT_EQ(clicks(), 1) << "switching on is silent";
    EXPECT_TRUE(drawsFrame(button, "sound_on.png"));
}

TEST_F(MainMenuSceneTest, TheSoundSettingIsSavedAsSoonAsItIsSwitched) {
    MainMenuScene* menu = openMenu();
    // Reads the save file itself, not the running settings. The flag is set to true before
    // decoding, so a false can only have come from the file.
    const auto savedSound = [this] {
        SaveData data = newGameProgress(14, 10);
        data.soundEnabled = true;
        SaveFile::decode(
            readRegularFile(directory.file(SaveFile::fileName), SaveFile::largestFile).bytes, data);
        return data.soundEnabled;
    };
    tap(*menu->getSoundButton());
    EXPECT_FALSE(savedSound()) << "quitting now must keep the sound off";
    tap(*menu->getSoundButton());
    EXPECT_TRUE(savedSound());
}

TEST_F(MainMenuSceneTest, ComingBackShowsBattleModeOpenedMeanwhile) {
    MainMenuScene* menu = openMenu();
    engine::Director::getInstance().pushScene(engine::Scene::create());
    driver.step();
    // Unlocked while another scene covers the menu, so the entry can only change if the menu looks
    // at the setting again when it returns.
    config().unlockBattleMode();
    engine::Director::getInstance().popScene();
    driver.step();
    ASSERT_EQ(running<MainMenuScene>(), menu);
    EXPECT_TRUE(menu->getBattleButton()->isEnabled());
    EXPECT_EQ(menu->getBattleButton()->getOpacity(), 255);
    EXPECT_FALSE(menu->getBattleLock()->isVisible());
}

} // namespace
