/*
 * Plays the battle tutorial frame by frame through the fixture's driver and checks the board, the
 * turns, the text boxes and the ways out. The script reports how many steps are left, so the tests
 * find their place by subtracting from its full length. openTutorial must come first, as the other
 * helpers read the scene it sets. The tutorial lies on top of the fixture's own scene, which must
 * be running again once it ends.
 */
#include "TutorialSceneFixture.h"
#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/media/RenderDevice.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "model/Grid.h"
#include "model/PlayerAtom.h"
#include "scenes/BattleTutorialScene.h"
#include "views/GridView.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Steps in the whole script. The step numbers in these tests count from its start, so adding or
// removing a step means going through them as well as changing this value.
constexpr int scriptLength = 55;

// Opens the tutorial over the fixture's scene and gives the tests access to its script and board.
class BattleTutorialTest : public TutorialSceneTest {
protected:
    // createScene returns a screen whose first child is the tutorial. The cast makes sure of that
    // before the screen is opened.
    void openTutorial() {
        screen = BattleTutorialScene::createScene();
        tutorial = dynamic_cast<BattleTutorialScene*>(screen->getChildren().front());
        ASSERT_NE(tutorial, nullptr);
        open(screen);
    }

    // Frames until the script has done `steps` of its steps.
    void runThroughStep(int steps, int limit = 5000) {
        // The script counts down, so the target is what remains: 5 steps done means 50 left. The
        // limit is a number of frames.
        runScriptTo(tutorial->getScript(), static_cast<std::size_t>(scriptLength - steps), limit);
    }

    // The player owning the cell at the position, -1 for none.
    int ownerAt(const Position& at) const {
        // An empty position and a cell of another type both end up as null here, and so as -1.
        const auto* cell =
            dynamic_cast<const PlayerAtom*>(tutorial->getGrid()->getAtomAtGridPos(at));
        return cell != nullptr ? cell->getPlayer() : -1;
    }

    // Both are set by openTutorial; calling it again, as the language test does, points them at
    // the new scene.
    engine::Scene* screen = nullptr;
    BattleTutorialScene* tutorial = nullptr;
};

TEST_F(BattleTutorialTest, TwoScriptedPlayersOnAnEmptyBoardWithoutBanner) {
    // Whatever the setup chose: four seats, three of them computers, and a catalogue board.
    ConfigManager& config = *ConfigManager::getSingletonPtr();
    for (int seat = 1; seat < 4; ++seat) {
        config.setPlayerType(seat, ConfigManager::Computer);
    }
    config.selectBattleGrid(1);
    // Makes sure that a catalogue board really is selected; otherwise the empty 5 by 8 board below
    // would prove nothing.
    ASSERT_NE(config.getBattleGrid(1), nullptr);
    openTutorial();

    EXPECT_EQ(tutorial->getGrid()->getSize(), (Position{5, 8}));
    EXPECT_EQ(tutorial->getGrid()->getNumberOfAtomsToExplode(), 0);
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        // Seats 0 and 1 play. The other two count as eliminated from the start, and no seat is a
        // computer, whatever the setup says.
        EXPECT_EQ(tutorial->getPlayerState(seat).eliminated, seat > 1);
        EXPECT_FALSE(tutorial->getPlayerState(seat).isComputer);
    }
    EXPECT_EQ(tutorial->getPlayerLabel()->getString(), "Player 1");
    EXPECT_EQ(tutorial->getScript().getStepCount(), 55u) << "the first text of 55 steps is up";
    EXPECT_TRUE(adCallsFor("BattleBanner").empty());
    const auto& hits = analyticsHits();
    // Opening the tutorial records two screens, the general battle one and its own.
    EXPECT_NE(std::find(hits.begin(), hits.end(), "screen BattleScene"), hits.end());
    EXPECT_NE(std::find(hits.begin(), hits.end(), "screen BattleTutorialScene"), hits.end());

    // Nobody moves until the script does: no computer plays.
    driver.step(30);
    EXPECT_EQ(tutorial->getTurnPhase(), BattleScene::WaitingForTap);
    EXPECT_EQ(tutorial->getCurrentPlayer(), 0);
}

TEST_F(BattleTutorialTest, ATapEndsTheRunningTextButPlacesNoCell) {
    openTutorial();
    // The grid's view is not typed as a node, so the pointer is cast to Node first and from there
    // to GridView.
    const GridView* view = dynamic_cast<const GridView*>(
        dynamic_cast<const engine::Node*>(tutorial->getGrid()->getView()));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(textBoxOn(*tutorial), nullptr);
    // Cells are 15 units apart in the view, so (30, 60) falls on position (2, 4), the one checked
    // below.
    driver.tap(view->convertToWorldSpace({30, 60}));
    driver.step();
    EXPECT_EQ(textBoxOn(*tutorial), nullptr) << "the text went at once";
    // One step fewer: the tap finished the text and nothing more, so it is still player 1's turn.
    EXPECT_EQ(tutorial->getScript().getStepCount(), static_cast<std::size_t>(scriptLength - 1));
    EXPECT_EQ(ownerAt({2, 4}), -1) << "the player's tap placed nothing";
    EXPECT_EQ(tutorial->getCurrentPlayer(), 0);
}

TEST_F(BattleTutorialTest, EveryTextKeepsTheCellsInViewInEnglishAndFrench) {
    struct Case {
        const char* language;
        const char* burst; // step 33, over the four new cells
    };
    const Case cases[] = {
        {"en", "it explodes into the surrounding cells"},
        {"fr", "elle explose sur les cases voisines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        language.language = c.language;
        // The configuration is thrown away and made anew so that it starts out with the language
        // just set. This has to happen before the tutorial opens and takes its texts.
        ConfigManager::destroy();
        ConfigManager::getSingletonPtr();
        openTutorial();
        // Stops with 55 - 32 = 23 steps left, so step 33, the text about the burst, is the one on
        // screen for the checks that follow.
        EXPECT_EQ(runScriptKeepingCellsInView(tutorial->getScript(), *tutorial->getGrid(),
                                              scriptLength - 32, 5000),
                  11);
        driver.runFor(0.5f);
        EXPECT_EQ(textBoxLabelOn(*tutorial), c.burst);
        capture(std::string("battle-tutorial-text-box-") + c.language + ".png");
        // Goes on from there to the end of the script, so the remaining texts are covered too.
        EXPECT_EQ(runScriptKeepingCellsInView(tutorial->getScript(), *tutorial->getGrid(), 0, 8000),
                  8);
    }
}

TEST_F(BattleTutorialTest, ThePlayersTakeTurnsThroughTheScriptThenTheSetupScreenIsBack) {
    openTutorial();
    runThroughStep(5);
    EXPECT_EQ(ownerAt({2, 5}), 0) << "player 1 places a cell";
    runThroughStep(9);
    EXPECT_EQ(ownerAt({2, 3}), 1) << "then player 2";

    runThroughStep(27);
    EXPECT_EQ(tutorial->getCurrentPlayer(), 0);
    runThroughStep(28); // player 1 bursts its cell
    int chainFrames = 0;
    // The frame count keeps a chain that never settles from hanging the test.
    while (tutorial->getTurnPhase() != BattleScene::WaitingForTap && chainFrames < 1000) {
        ASSERT_EQ(tutorial->getScript().getStepCount(), static_cast<std::size_t>(scriptLength - 28))
            << "the script waits for the chain reaction and the turn";
        driver.step();
        ++chainFrames;
    }
    // The reaction must take several frames, or the check inside the loop would hardly have tested
    // the waiting.
    EXPECT_GT(chainFrames, 1);
    EXPECT_EQ(tutorial->getCurrentPlayer(), 1);
    // The burst empties its own position (2, 5) and gives the four cells beside it to player 1,
    // whose number is 0.
    EXPECT_EQ(ownerAt({2, 5}), -1);
    for (const Position around : {Position{1, 5}, Position{3, 5}, Position{2, 6}, Position{2, 4}}) {
        EXPECT_EQ(ownerAt(around), 0) << around.x << ", " << around.y;
    }

    runThroughStep(43);
    EXPECT_EQ(ownerAt({2, 4}), 1) << "player 2 took the cell over";
    runThroughStep(52);
    EXPECT_EQ(ownerAt({2, 7}), 0);
    EXPECT_EQ(ownerAt({0, 7}), 1);
    // Nobody has won by step 52: the tutorial is to end because its script does, not because of a
    // winner.
    EXPECT_EQ(tutorial->getWinner(), -1);

    // Taken while the tutorial is still open. One scene fewer at the end means that it was taken
    // off the stack and that the setup below is the same scene as before.
    const std::size_t stack = engine::Director::getInstance().getSceneStackSize();
    for (int frame = 0; frame < 1000 && stillRunning(); ++frame) {
        driver.step();
    }
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), scene) << "back to the setup";
    EXPECT_EQ(engine::Director::getInstance().getSceneStackSize(), stack - 1);
}

TEST_F(BattleTutorialTest, ABattleWonDuringTheTutorialEndsItAtOnce) {
    openTutorial();
    // Stops just before step 5, in which player 1 places its first cell.
    runThroughStep(4);
    // Player 1 owns two cells and player 2 none when player 1's move settles.
    Grid& board = *tutorial->tutorialGetGrid();
    // Put straight onto the board, outside the script. Together with the cell of step 5 it gives
    // player 1 two cells against none.
    static_cast<PlayerAtom*>(board.createAtomAtGridPos(AtomType::Player, {0, 0}))->setPlayer(0);
    runThroughStep(5);
    // Leaving the scene may drop the last reference to it. The matching release at the end of the
    // test gives this one back.
    tutorial->retain(); // to read it once it has left
    int frames = 0;
    while (stillRunning() && frames < 10) {
        driver.step();
        ++frames;
    }
    EXPECT_LE(frames, 2) << "the frame that finds the winner leaves";
    EXPECT_EQ(tutorial->getWinner(), 0);
    // 50 steps are still left, so the script was broken off and did not run out.
    EXPECT_EQ(tutorial->getScript().getStepCount(), static_cast<std::size_t>(scriptLength - 5));
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), scene);
    tutorial->release();
}

TEST_F(BattleTutorialTest, TheBackKeyLeavesWithAClickInsteadOfAskingToExit) {
    openTutorial();
    runThroughStep(3);
    // Counts how often the click has sounded so far. The test compares before and after, since the
    // steps already played may have made the same sound.
    const auto clicks = [this] {
        return std::count(audio.played.begin(), audio.played.end(),
                          std::string("medias/sounds/kick.ogg"));
    };
    const auto before = clicks();
    driver.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(clicks(), before + 1);
    // No menu window opens, so the player is not asked anything; the scene itself changes with the
    // next frame.
    EXPECT_EQ(tutorial->getMenuWindow(), nullptr);
    driver.step();
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), scene);
}

TEST_F(BattleTutorialTest, ATextBoxOverTheBoardLooksRight) {
    openTutorial();
    // Step 33 explains the burst over the four new cells, each marked.
    runThroughStep(32);
    driver.runFor(0.5f);
    const engine::NineSliceSprite* box = textBoxOn(*tutorial);
    ASSERT_NE(box, nullptr);
    const engine::FrameImage image = capture("battle-tutorial-text-box.png");
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 960);

    // White text fills the box, and its frame stands out from the dark board around it.
    const engine::Rect area = box->getBoundingBox();
    const auto white = [](engine::Color4B c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(countPixels(image, area, white), 1000);
    // Light means that the three channels add up to more than 450, an average above 150; white,
    // above, needs more than 200 in each.
    const auto light = [](engine::Color4B c) { return c.r + c.g + c.b > 450; };
    const float middle = area.getMidY();
    // Two strips, 3 wide and 8 high, at half the height of the box: one on its left edge must hold
    // light pixels, the other, 12 further left, none.
    EXPECT_GT(countPixels(image, {area.getMinX(), middle - 4, 3, 8}, light), 0) << "left frame";
    EXPECT_EQ(countPixels(image, {area.getMinX() - 12, middle - 4, 3, 8}, light), 0);

    // Player 1's new cell above the burst shows its green, lit up by the marker.
    const GridView* view = dynamic_cast<const GridView*>(
        dynamic_cast<const engine::Node*>(tutorial->getGrid()->getView()));
    // At 15 units a cell, (30, 90) is position (2, 6), right above the burst at (2, 5).
    const engine::Vec2 cell = view->convertToWorldSpace({30, 90});
    const auto green = [](engine::Color4B c) { return c.g > 200 && c.b < 150; };
    // Looks at a square of 20 by 20 around that point. Asking for over 100 green pixels leaves
    // room for the drawing of the cell and its marker.
    EXPECT_GT(countPixels(image, {cell.x - 10, cell.y - 10, 20, 20}, green), 100);
}

} // namespace
