/*
 * Checks the list of puzzle packs: its entries and progress, the question that offers the tutorial
 * on a first visit, the opening of packs by tap or for ZORBs, and the ways out. The list starts
 * with the tutorial, so pack n, counted from 0, stands at index n + 1 and is captioned with n + 1.
 * Tests about the list itself switch the question off first, because while open it keeps touches
 * from the entries. Progress is written with solve before openPacks, since solve drops the
 * ConfigManager.
 */
#include "scenes/PuzzlePackMenu.h"

#include "MenuFixture.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/RadialProgress.h"
#include "engine/media/widgets/Button.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuEntries.h"
#include "scenes/MenuHeader.h"
#include "scenes/PuzzleListMenu.h"
#include "scenes/PuzzleTutorialScene.h"
#include "services/ConfigManager.h"
#include "services/SaveData.h"
#include "windows/DialogWindow.h"
#include "windows/HintWindow.h"
#include "windows/WindowBackground.h"

#include <gtest/gtest.h>

namespace {

// The helpers take list entries, not packs: entry(menu, 0) is the tutorial and entry(menu, 4) is
// the one captioned "Pack 4", whose tag is 3.
class PuzzlePackMenuTest : public MenuFixture {
protected:
    // The pack list pushed over the main menu, as the Puzzle entry does.
    PuzzlePackMenu* openPacks() {
        // The main menu is the root here, not a plain scene, because the tests for home and back
        // check that they land on it.
        runScene(MainMenuScene::createScene());
        engine::Director::getInstance().pushScene(PuzzlePackMenu::createScene());
        driver.step();
        driver.runFor(0.6f); // windows scale in and the list scrolls into place
        return running<PuzzlePackMenu>();
    }

    static engine::Node* entry(const PuzzlePackMenu& menu, int index) {
        return menu.getPackList()->getItem(index);
    }
    static std::string progressOf(const engine::Node* packEntry) {
        return getEntryLabel(packEntry, "ProgressLabel")->getString();
    }
    // The state picture has to be the only child of the icon. With none or several the result is
    // null, so an entry with two pictures is not judged by the first of them.
    static engine::Node* stateIcon(const engine::Node* packEntry) {
        const auto& onIcon = getEntryPart(packEntry, "Icon")->getChildren();
        return onIcon.size() == 1 ? onIcon[0] : nullptr;
    }

    // Opens the packs up to the last one given and solves the first levels of each.
    void solve(const std::vector<int>& solvedByPack) {
        // {100, 37} opens packs 0 and 1, solves the whole of the first and levels 0 to 36 of the
        // second. A zero opens a pack without solving anything in it. Flags are only set and not
        // cleared, and a count must not exceed the number of levels, since the index is not
        // checked.
        changeSavedProgress([&](SaveData& data) {
            for (std::size_t pack = 0; pack < solvedByPack.size(); ++pack) {
                data.packs[pack].unlocked = true;
                for (int level = 0; level < solvedByPack[pack]; ++level) {
                    data.packs[pack].levels[static_cast<std::size_t>(level)].solved = true;
                }
            }
        });
    }
};

TEST_F(PuzzlePackMenuTest, AFreshGameListsTheTutorialTheFirstPackAndFourLockedOnes) {
    config().dontAskForPuzzleTutorial();
    PuzzlePackMenu* menu = openPacks();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getHeader()->getTitleLabel()->getString(), "Puzzle");
    EXPECT_EQ(menu->getHeader()->getSubtitleLabel()->getString(),
              "Create a chain reaction to clear the level at once!");
    EXPECT_TRUE(logged("screen PuzzlePackMenu"));
    EXPECT_EQ(menu->getTutorialWindow(), nullptr);

    // The tutorial and five packs, of which a new game has only the first one open.
    ASSERT_EQ(menu->getPackList()->getItems().size(), 6u);
    const engine::Node* tutorial = entry(*menu, 0);
    // The tutorial is no pack, so its tag is -1 and its progress text is empty.
    EXPECT_EQ(tutorial->getTag(), -1);
    EXPECT_EQ(getEntryLabel(tutorial, "PackLabel")->getString(), "Tutorial");
    EXPECT_EQ(progressOf(tutorial), "");
    EXPECT_TRUE(drawsFrame(*stateIcon(tutorial), "icon_next.png"));

    const engine::Node* first = entry(*menu, 1);
    EXPECT_EQ(first->getTag(), 0);
    EXPECT_EQ(getEntryLabel(first, "PackLabel")->getString(), "Pack 1");
    EXPECT_EQ(progressOf(first), "0/100");
    EXPECT_TRUE(drawsFrame(*stateIcon(first), "icon_next.png"));
    EXPECT_EQ(first->getOpacity(), 255);
    // Pack 1 is at index 2 with the caption "Pack 2", and so on up to pack 4 at index 5.
    for (int pack = 1; pack < 5; ++pack) {
        const engine::Node* locked = entry(*menu, pack + 1);
        EXPECT_EQ(locked->getTag(), pack);
        EXPECT_EQ(getEntryLabel(locked, "PackLabel")->getString(),
                  "Pack " + std::to_string(pack + 1));
        EXPECT_TRUE(drawsFrame(*stateIcon(locked), "icon_lock.png"));
        EXPECT_EQ(locked->getOpacity(), 128);
    }
}

TEST_F(PuzzlePackMenuTest, PacksShowTheirProgressAndTheListEndsAtTheFirstLockedPackAfterFive) {
    config().dontAskForPuzzleTutorial();
    // The switched-off question survives this call because the progress is saved before the file
    // is edited and reloaded.
    solve({100, 37, 0, 0, 0, 0, 0});
    PuzzlePackMenu* menu = openPacks();

    // One tutorial, seven open packs and one locked pack make 9.
    ASSERT_EQ(menu->getPackList()->getItems().size(), 9u) << "tutorial, packs 1 to 7, pack 8";
    EXPECT_EQ(progressOf(entry(*menu, 1)), "100/100");
    EXPECT_TRUE(drawsFrame(*stateIcon(entry(*menu, 1)), "icon_done.png"));

    EXPECT_EQ(progressOf(entry(*menu, 2)), "37/100");
    // A pack begun but not finished shows a ring in place of a plain icon, filled to its share of
    // solved levels: 37 of 100 gives 37 percent.
    const auto* ring = dynamic_cast<const engine::RadialProgress*>(stateIcon(entry(*menu, 2)));
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->getPercentage(), 37);
    // The cast is needed because drawsFrame visits the node, which takes it as non-const. Nothing
    // in the test changes the ring.
    EXPECT_TRUE(drawsFrame(*const_cast<engine::RadialProgress*>(ring), "icon_progress.png"));

    // Open with nothing solved shows the same icon as the next level to play, without a ring.
    EXPECT_TRUE(drawsFrame(*stateIcon(entry(*menu, 3)), "icon_next.png"));
    EXPECT_EQ(entry(*menu, 8)->getTag(), 7);
    EXPECT_EQ(entry(*menu, 8)->getOpacity(), 128);
}

TEST_F(PuzzlePackMenuTest, TheListOpensOnTheFirstPackStillBeingPlayed) {
    config().dontAskForPuzzleTutorial();
    // Six finished packs, then one with 3 of its 100 levels solved. The 16 packs are all open, so
    // no locked entry follows them and the list holds 1 + 16 = 17.
    solve({100, 100, 100, 100, 100, 100, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    PuzzlePackMenu* menu = openPacks();
    ASSERT_EQ(menu->getPackList()->getItems().size(), 17u);
    EXPECT_GT(menu->getPackList()->getScrollOffset(), 0);
    // Pack index 6 is the first unfinished one and stands at list index 7, after the tutorial.
    EXPECT_EQ(menu->getPackList()->getIndexNearestToCenter(), 7) << "the entry of pack 7";
}

TEST_F(PuzzlePackMenuTest, AFirstVisitOffersTheTutorialOnce) {
    // The question is left switched on here, as a new game has it.
    PuzzlePackMenu* menu = openPacks();
    DialogWindow* question = menu->getTutorialWindow();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getSize(), engine::Size(512, 256));
    EXPECT_EQ(question->getPosition(), engine::Vec2(320, 480));
    EXPECT_EQ(question->getTitleLabel()->getString(), "Tutorial");
    EXPECT_EQ(question->getTextLabel()->getString(),
              "This is your first time playing in Puzzle mode! Would you like to watch a short "
              "explanation?");
    EXPECT_EQ(question->getButtonCaptions(), (std::vector<std::string>{"No", "Yes"}));
    EXPECT_EQ(menu->getWindowBackground()->getShowCount(), 1);

    // Buttons are tagged in the order of the captions, so 0 is "No" and 1 is "Yes".
    engine::Button* no = windowButton(*question, 0);
    ASSERT_NE(no, nullptr);
    // Press and release are sent apart to show that the click sounds on the press while the window
    // is given up on the release, before another frame has run.
    driver.touchBegan(centreOf(*no));
    EXPECT_EQ(clicks(), 1);
    driver.touchEnded(centreOf(*no));
    EXPECT_EQ(menu->getTutorialWindow(), nullptr);
    // Declining counts as an answer, so the question is not asked again, but the event for showing
    // the tutorial is not sent.
    EXPECT_FALSE(config().shouldAskForPuzzleTutorial());
    EXPECT_FALSE(logged("event Puzzle/Show tutorial//0"));
    // The background is released only after the window has had time to close, so the count is read
    // later than the window pointer.
    driver.runFor(0.6f);
    EXPECT_EQ(menu->getWindowBackground()->getShowCount(), 0);

    // Coming back does not ask again.
    engine::Director::getInstance().pushScene(engine::Scene::create());
    // The covering scene needs a frame to become the running one. Only then does the pop bring the
    // menu back in, which is the moment it could ask again.
    driver.step();
    engine::Director::getInstance().popScene();
    driver.step();
    EXPECT_EQ(menu->getTutorialWindow(), nullptr);
}

TEST_F(PuzzlePackMenuTest, TheTutorialStartsFromTheQuestionOrItsEntry) {
    PuzzlePackMenu* menu = openPacks();
    tap(*windowButton(*menu->getTutorialWindow(), 1));
    driver.step();
    EXPECT_NE(running<PuzzleTutorialScene>(), nullptr);
    EXPECT_FALSE(config().shouldAskForPuzzleTutorial());
    EXPECT_TRUE(logged("event Puzzle/Show tutorial//0"));

    engine::Director::getInstance().popScene();
    // Gives the list time to settle again, because the tap below aims at where the entry is at
    // that moment.
    driver.runFor(0.6f);
    ASSERT_EQ(running<PuzzlePackMenu>(), menu);
    EXPECT_EQ(menu->getTutorialWindow(), nullptr);
    // The entry starts the tutorial without the question, which is already answered by now.
    tap(*getEntryButton(entry(*menu, 0)));
    driver.step();
    EXPECT_NE(running<PuzzleTutorialScene>(), nullptr);
}

TEST_F(PuzzlePackMenuTest, WhileTheQuestionIsOpenTheListTakesNoTouches) {
    PuzzlePackMenu* menu = openPacks();
    ASSERT_NE(menu->getTutorialWindow(), nullptr);
    // The same tap opens the level list when no question is shown, so a silent tap here means that
    // the open window held it back.
    tap(*getEntryButton(entry(*menu, 1)));
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(running<PuzzlePackMenu>(), menu);
}

TEST_F(PuzzlePackMenuTest, AnOpenPackOpensItsLevels) {
    config().dontAskForPuzzleTutorial();
    PuzzlePackMenu* menu = openPacks();
    tap(*getEntryButton(entry(*menu, 1)));
    driver.step();
    EXPECT_EQ(clicks(), 1);
    const PuzzleListMenu* levels = running<PuzzleListMenu>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->getPack(), 0);
    // The menu is still alive beneath the level list, but its entries are gone. An entry pointer
    // taken before the screen was covered must therefore not be used afterwards.
    EXPECT_TRUE(menu->getPackList()->getItems().empty()) << "emptied while covered";
}

TEST_F(PuzzlePackMenuTest, ALockedPackCanBeOpenedForFiftyZorbs) {
    config().dontAskForPuzzleTutorial();
    // A new game has 5 ZORBs, so this brings the balance to exactly the price of 50.
    config().addHints(45);
    PuzzlePackMenu* menu = openPacks();
    tap(*getEntryButton(entry(*menu, 4))); // "Pack 4"
    HintWindow* question = menu->getLockedWindow();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getHintAmount(), 50);
    EXPECT_EQ(question->getCustomText(), "or complete Pack 3") << "the pack before it";
    EXPECT_EQ(question->getPosition(), engine::Vec2(320, 480));
    // Gives the question some frames before its message is read and its button tapped.
    driver.runFor(0.3f);
    EXPECT_EQ(question->getMessageLabel()->getString(), "Use 50 ZORBs?");

    tap(*question->getYesButton());
    // One click for the tap on the pack and one for the answer.
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(menu->getLockedWindow(), nullptr);
    EXPECT_EQ(config().getHintsNbr(), 0);
    // The price opens the first locked pack and not the tapped one: after a tap on pack 3, pack 1
    // is open and pack 3 is still locked.
    EXPECT_EQ(config().getPuzzlePackStatus(1), 1) << "the lowest locked pack opens";
    EXPECT_EQ(config().getPuzzlePackStatus(3), 0);
    ASSERT_EQ(menu->getPackList()->getItems().size(), 6u);
    // The entry is looked up again after the purchase, so the check also holds when the list has
    // been built anew.
    EXPECT_EQ(entry(*menu, 2)->getOpacity(), 255);
    EXPECT_TRUE(drawsFrame(*stateIcon(entry(*menu, 2)), "icon_next.png"));
}

TEST_F(PuzzlePackMenuTest, WithoutFiftyZorbsTheQuestionOnlyCloses) {
    config().dontAskForPuzzleTutorial();
    PuzzlePackMenu* menu = openPacks();
    tap(*getEntryButton(entry(*menu, 2)));
    HintWindow* question = menu->getLockedWindow();
    ASSERT_NE(question, nullptr);
    driver.runFor(0.3f);
    EXPECT_EQ(question->getMessageLabel()->getString(), "50 ZORBs are required!");
    // With 5 of 50 ZORBs there is nothing to agree to, so the window can only be closed, and the
    // balance stays at 5.
    EXPECT_FALSE(question->getYesButton()->isVisible());
    tap(*question->getCloseButton());
    EXPECT_EQ(menu->getLockedWindow(), nullptr);
    EXPECT_EQ(config().getHintsNbr(), 5);
    EXPECT_EQ(config().getPuzzlePackStatus(1), 0);
}

TEST_F(PuzzlePackMenuTest, HomeReturnsToTheMainMenuAndBackLeavesTheScreen) {
    config().dontAskForPuzzleTutorial();
    PuzzlePackMenu* menu = openPacks();
    engine::Director::getInstance().pushScene(PuzzleListMenu::createScene(0));
    driver.step();
    // Main menu, pack list and level list. Going one screen deeper and back first shows that home
    // still works after the menu has been covered.
    ASSERT_EQ(stackSize(), 3u);
    engine::Director::getInstance().popScene();
    driver.step();
    ASSERT_EQ(running<PuzzlePackMenu>(), menu);

    tap(*menu->getHeader()->getButton());
    driver.step();
    EXPECT_EQ(clicks(), 1);
    EXPECT_NE(running<MainMenuScene>(), nullptr);
    EXPECT_EQ(stackSize(), 1u);

    // Starts a new stack with a new menu, so the earlier menu pointer must not be used from here
    // on.
    openPacks();
    pressBack();
    EXPECT_EQ(clicks(), 2);
    EXPECT_NE(running<MainMenuScene>(), nullptr);
}

} // namespace
