/*
 * Plays the whole puzzle tutorial on the headless driver and checks the board, the touch counter,
 * the labels and the text boxes at chosen steps. SetUp creates the scene, finds its tutorial layer
 * and pushes it, which already runs one frame of the script. From there runThroughStep moves the
 * script forward and the tests read the state it has left. The script can't go back, so the step
 * numbers passed within a test must not fall. Taps and the back key go in through the driver, as
 * from a player.
 */
#include "TutorialSceneFixture.h"
#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "engine/media/widgets/Button.h"
#include "model/ElectricAtom.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SolverState.h"
#include "scenes/PuzzleTutorialScene.h"
#include "views/GridView.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using engine::Color4B;
using engine::Vec2;

// The script reports how many steps are left, not how many are done, so the tests subtract from
// this total: after step 11, 72 - 11 = 61 are left.
constexpr int scriptLength = 72;

class PuzzleTutorialTest : public TutorialSceneTest {
protected:
    void SetUp() override {
        TutorialSceneTest::SetUp();
        screen = PuzzleTutorialScene::createScene();
        // The tutorial layer is the first child of the scene. If the cast fails, the assertion
        // ends SetUp before anything is pushed, and the test body doesn't run.
        tutorial = dynamic_cast<PuzzleTutorialScene*>(screen->getChildren().front());
        ASSERT_NE(tutorial, nullptr);
        open(screen);
    }

    // Frames until the script has done `steps` of its steps, checking on every frame that the
    // hint button stays hidden.
    void runThroughStep(int steps, int limit = 5000) {
        // For steps = 2 the script has to stop at exactly 72 - 2 = 70 steps left.
        runScriptTo(tutorial->getScript(), static_cast<std::size_t>(scriptLength - steps), limit,
                    [this](int frame) {
                        // A failed ASSERT here only leaves the lambda: the frames go on, and each
                        // bad frame is reported with its number.
                        ASSERT_FALSE(tutorial->getHintButton()->isVisible()) << "frame " << frame;
                    });
    }

    // The life of the cell at the position, 0 for an empty cell; electric cells count too.
    int lifeAt(const Position& at) const {
        // An empty cell gives a null pointer, which both casts pass on as null, so the result is
        // 0. A cell of another kind, such as a wall, gives 0 as well; use cellCount or getType to
        // tell them apart.
        const Atom* atom = tutorial->getGrid()->getAtomAtGridPos(at);
        if (const auto* normal = dynamic_cast<const NormalAtom*>(atom)) {
            return normal->getLife();
        }
        if (const auto* electric = dynamic_cast<const ElectricAtom*>(atom)) {
            return electric->getLife();
        }
        return 0;
    }

    // Counts cells of every kind, walls included. The bounds are those of the 5 by 5 board that
    // the opening test checks.
    int cellCount() const {
        int count = 0;
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) {
                count += tutorial->getGrid()->getAtomAtGridPos({x, y}) != nullptr ? 1 : 0;
            }
        }
        return count;
    }

    // The record grows through the whole test, so a caller compares a reading from before an
    // action with one from after it.
    int clicks() const {
        return static_cast<int>(std::count(audio.played.begin(), audio.played.end(),
                                           std::string("medias/sounds/kick.ogg")));
    }

    // The second pointer is taken from the first one's children, so a test that creates another
    // scene has to replace both.
    engine::Scene* screen = nullptr;
    PuzzleTutorialScene* tutorial = nullptr;
};

TEST_F(PuzzleTutorialTest, OpensOnAnEmptyBoardWithEndlessTouchesAndNoHintsOrBanner) {
    const Grid* board = tutorial->getGrid();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getSize(), (Position{5, 5}));
    EXPECT_EQ(tutorial->getTouchesLeft(), 9999);
    EXPECT_TRUE(tutorial->getPuzzle()->getSolution()->getTaps().empty()) << "no hint to mark";
    EXPECT_EQ(tutorial->getLevelLabel()->getString(), "Tutorial");
    EXPECT_EQ(tutorial->getTouchesLabel()->getString(), "");
    EXPECT_FALSE(tutorial->getHintButton()->isVisible());
    // The single frame run by open is enough to complete the marker step: 72 - 1 = 71.
    EXPECT_EQ(tutorial->getScript().getStepCount(), 71u) << "the first of 72 steps is done";
    EXPECT_EQ(tutorial->getPack(), -1);
    EXPECT_EQ(tutorial->getLevel(), -1);

    const auto& hits = analyticsHits();
    EXPECT_NE(std::find(hits.begin(), hits.end(), "event Puzzle/Start/Pack -1 - Level -1/0"),
              hits.end());
    EXPECT_NE(std::find(hits.begin(), hits.end(), "screen PuzzleScene"), hits.end());
    EXPECT_NE(std::find(hits.begin(), hits.end(), "screen PuzzleTutorialScene"), hits.end());
    EXPECT_TRUE(adCallsFor("PuzzleBanner").empty());

    // The first step marks the middle cell before the cell appears there.
    EXPECT_EQ(spritesShowing(*tutorial->getGridView(), "explosion_01.png").size(), 1u);
}

TEST_F(PuzzleTutorialTest, DemonstratesEveryRuleThenGivesWayToTheFirstLevel) {
    runThroughStep(2);
    EXPECT_EQ(lifeAt({2, 2}), 4) << "a normal cell";
    runThroughStep(11);
    EXPECT_EQ(lifeAt({2, 2}), 1) << "three touches bring it to its critical state";
    // The counter falls by one for each scripted touch, 9999 - 3 = 9996, while the life goes from
    // 4 to 1.
    EXPECT_EQ(tutorial->getTouchesLeft(), 9996);
    EXPECT_EQ(tutorial->getTouchesLabel()->getString(), "");
    runThroughStep(17);
    // At the end of step 17 the shots of the burst are still moving, so the board isn't finished.
    // One step later it must be empty.
    EXPECT_FALSE(tutorial->getGrid()->isFinished()) << "the fourth touch bursts it";
    runThroughStep(18);
    EXPECT_EQ(cellCount(), 0);

    runThroughStep(27);
    EXPECT_EQ(lifeAt({2, 0}), 3) << "a shot made the cell below grow";
    EXPECT_EQ(lifeAt({4, 2}), 0) << "and burst the critical one on the right";
    runThroughStep(37);
    EXPECT_TRUE(tutorial->getGrid()->isSolved()) << "one touch cleared the level";

    runThroughStep(39);
    EXPECT_NE(dynamic_cast<const ElectricAtom*>(tutorial->getGrid()->getAtomAtGridPos({2, 2})),
              nullptr);
    runThroughStep(50);
    EXPECT_EQ(lifeAt({2, 2}), 1);
    // The five are the electric cell in the middle and its four neighbours.
    EXPECT_EQ(cellCount(), 5);
    runThroughStep(55);
    EXPECT_EQ(cellCount(), 0) << "the electric burst took its four neighbours, whatever their life";

    runThroughStep(57);
    ASSERT_NE(tutorial->getGrid()->getAtomAtGridPos({2, 2}), nullptr);
    EXPECT_EQ(tutorial->getGrid()->getAtomAtGridPos({2, 2})->getType(), AtomType::Wall);
    runThroughStep(71);
    EXPECT_EQ(lifeAt({1, 2}), 1) << "the blocking cell stopped the shot";
    EXPECT_EQ(lifeAt({2, 1}), 3) << "and the lightning";
    EXPECT_EQ(tutorial->getTouchesLeft(), 9999 - 12);

    // "Good luck!" for two seconds, then the first level in the tutorial's place.
    const std::size_t stack = engine::Director::getInstance().getSceneStackSize();
    // 200 frames of 1/60 s are about 3.3 s, enough for the two-second text. The loop stops as soon
    // as another scene is running.
    for (int frame = 0; frame < 200 && stillRunning(); ++frame) {
        driver.step();
    }
    ASSERT_FALSE(stillRunning());
    // The depth was read while the tutorial was still running. A push would have made it one
    // larger.
    EXPECT_EQ(engine::Director::getInstance().getSceneStackSize(), stack) << "replaced, not pushed";
    auto* level = dynamic_cast<PuzzleScene*>(runningLayer());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(dynamic_cast<PuzzleTutorialScene*>(level), nullptr);
    EXPECT_EQ(level->getPack(), 0);
    EXPECT_EQ(level->getLevel(), 0);
    EXPECT_EQ(level->getLevelLabel()->getString(), "Level 1");
    // The level comes from FirstPack, whose stored solution is a single tap, hence one touch.
    EXPECT_EQ(level->getTouchesLeft(), 1);

    // Leaving that level goes back to what opened the tutorial.
    engine::Director::getInstance().popScene();
    // The pop needs a frame to take effect before the running scene is read.
    driver.step();
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), scene);
}

TEST_F(PuzzleTutorialTest, ATapEndsTheRunningTextOrPauseButTouchesNoCell) {
    runThroughStep(2);
    driver.step(); // the first text is up
    const GridView* view = tutorial->getGridView();
    ASSERT_NE(textBoxOn(*tutorial), nullptr);
    // Cells are 15 units apart on the view, so (30, 30) is the centre of the cell (2, 2), the one
    // with life 4.
    driver.tap(view->convertToWorldSpace({30, 30}));
    driver.step();
    EXPECT_EQ(textBoxOn(*tutorial), nullptr) << "the text went at once";
    // Step 3, the text, has ended early, which leaves 72 - 3 = 69 steps. The second tap ends the
    // pause and leaves 68.
    EXPECT_EQ(tutorial->getScript().getStepCount(), static_cast<std::size_t>(scriptLength - 3));
    driver.step(); // the pause begins
    driver.tap(view->convertToWorldSpace({30, 30}));
    driver.step();
    EXPECT_EQ(tutorial->getScript().getStepCount(), static_cast<std::size_t>(scriptLength - 4))
        << "and the pause after it";
    EXPECT_EQ(lifeAt({2, 2}), 4) << "the player's tap touched nothing";
    EXPECT_EQ(tutorial->getTouchesLeft(), 9999);
}

TEST_F(PuzzleTutorialTest, EveryTextKeepsTheCellsInViewInEnglishAndFrench) {
    struct Case {
        const char* language;
        const char* chainReaction; // step 35, over five cells
    };
    const Case cases[] = {
        {"en", "Trigger a chain reaction to clear all the level at once!"},
        {"fr", "Déclenche une réaction en chaîne pour vider tout le niveau d'un coup\u00a0!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // In the first round this takes down the tutorial opened by SetUp, which was created
        // before the language was chosen.
        engine::Director::getInstance().popScene();
        driver.step();
        language.language = c.language;
        // ConfigManager is rebuilt after the language is set and before the scene is created, so
        // that the new scene takes its texts in that language.
        ConfigManager::destroy();
        ConfigManager::getSingletonPtr();
        screen = PuzzleTutorialScene::createScene();
        tutorial = dynamic_cast<PuzzleTutorialScene*>(screen->getChildren().front());
        open(screen);
        // Stops with 72 - 34 = 38 steps left, just before the text of step 35, so that box isn't
        // among these seven.
        EXPECT_EQ(runScriptKeepingCellsInView(tutorial->getScript(), *tutorial->getGrid(),
                                              scriptLength - 34, 5000),
                  7);
        driver.runFor(1);
        EXPECT_EQ(textBoxLabelOn(*tutorial), c.chainReaction);
        capture(std::string("puzzle-tutorial-text-box-") + c.language + ".png");
        // The box of step 35 is already up when this call starts and counts as new on its first
        // frame. The two calls therefore see 7 + 6 = 13 boxes.
        EXPECT_EQ(runScriptKeepingCellsInView(tutorial->getScript(), *tutorial->getGrid(), 0, 5000),
                  6);
    }
}

TEST_F(PuzzleTutorialTest, ThePlayersTapsChangeNothing) {
    runThroughStep(3);
    const int clicksBefore = clicks();
    const GridView* view = tutorial->getGridView();
    const Vec2 onCell = view->convertToWorldSpace({30, 30});
    // If these taps reached the cell, three of them would bring its life from 4 to 1 and the
    // counter to 9996.
    for (int tap = 0; tap < 3; ++tap) {
        driver.tap(onCell);
        driver.step();
    }
    EXPECT_EQ(lifeAt({2, 2}), 4);
    EXPECT_EQ(tutorial->getTouchesLeft(), 9999);
    EXPECT_EQ(clicks(), clicksBefore);
}

TEST_F(PuzzleTutorialTest, TheBackKeyLeavesWithAClick) {
    runThroughStep(5);
    const int clicksBefore = clicks();
    // The click is expected at once, before any frame has run; the return to the root screen takes
    // the frame after it.
    driver.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(clicks(), clicksBefore + 1);
    driver.step();
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), scene);
}

TEST_F(PuzzleTutorialTest, ATextBoxOverTheBoardLooksRight) {
    // Step 35 explains the chain reaction over five cells, the middle one marked.
    runThroughStep(34);
    // The text is entered on the first of these frames, so the box is up by the time the picture
    // is taken.
    driver.runFor(1);
    const engine::NineSliceSprite* box = textBoxOn(*tutorial);
    ASSERT_NE(box, nullptr);
    const engine::FrameImage image = capture("puzzle-tutorial-text-box.png");
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 960);

    const engine::Rect area = box->getBoundingBox();
    const auto white = [](Color4B c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(countPixels(image, area, white), 1000) << "the text";
    // The sum runs from 0 to 765, so this asks for an average above 150 per channel, less strict
    // than the test for white text.
    const auto light = [](Color4B c) { return c.r + c.g + c.b > 450; };
    const float middle = area.getMidY();
    // Looks at a strip 3 wide and 8 high on the left edge of the box, centred on its middle
    // height. One light pixel is enough.
    EXPECT_GT(countPixels(image, {area.getMinX(), middle - 4, 3, 8}, light), 0) << "left frame";
}

} // namespace
