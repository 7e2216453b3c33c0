/*
 * Exercises the scene stack, the frame loop and the mapping from frame pixels to design units. A
 * scene change is asked of the Director and made in the next driver step, so most tests alternate
 * a request, a step and a check. LoggingScene writes its lifecycle calls to one list shared by the
 * whole file, and takeHooks empties that list, so a comparison covers only what happened since the
 * previous one.
 */
#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Held outside the tests because a scene also logs from its destructor, at whatever moment the
// Director lets it go. The list carries over from test to test, so a test that reads it has to
// clear it first.
std::vector<std::string> hooks;

// Logs its lifecycle hooks as "name hook".
class LoggingScene : public Scene {
public:
    static LoggingScene* create(const std::string& name) {
        auto* scene = engine::create<LoggingScene>();
        scene->name = name;
        return scene;
    }
    ~LoggingScene() override { hooks.push_back(name + " destroyed"); }
    void onEnter() override {
        // Entering and activating call the base class before they log; leaving, deactivating and
        // cleanup log before they call it. An entry therefore comes after the base work on the way
        // in and ahead of it on the way out.
        Scene::onEnter();
        hooks.push_back(name + " enter");
    }
    void onExit() override {
        hooks.push_back(name + " exit");
        Scene::onExit();
    }
    void onSceneActivated() override {
        Scene::onSceneActivated();
        hooks.push_back(name + " activated");
    }
    void onSceneDeactivated() override {
        hooks.push_back(name + " deactivated");
        Scene::onSceneDeactivated();
    }
    void cleanup() override {
        hooks.push_back(name + " cleanup");
        Scene::cleanup();
    }

private:
    std::string name;
};

// Hands over the log and leaves an empty one in its place, so calling it without using the result
// simply discards what was logged.
std::vector<std::string> takeHooks() {
    return std::exchange(hooks, {});
}

using Hooks = std::vector<std::string>;

TEST(SceneStack, TransitionsTakeEffectOnTheNextFrameWithTheirHooks) {
    HeadlessDriver driver;
    Director& director = Director::getInstance();
    hooks.clear();

    director.runWithScene(LoggingScene::create("menu"));
    // The request alone starts nothing: there is no running scene until the step.
    EXPECT_EQ(director.getRunningScene(), nullptr);
    driver.step();
    EXPECT_EQ(takeHooks(), (Hooks{"menu enter", "menu activated"}));

    auto* options = LoggingScene::create("options");
    director.pushScene(options);
    // The stack grows with the call, although the running scene changes only in the step.
    EXPECT_EQ(director.getSceneStackSize(), 2u);
    driver.step();
    EXPECT_EQ(director.getRunningScene(), options);
    EXPECT_EQ(takeHooks(),
              (Hooks{"menu deactivated", "menu exit", "options enter", "options activated"}));

    // The popped scene is cleaned up and destroyed before the one beneath enters again. Being
    // covered brought menu an exit but no cleanup, which is why it can come back.
    director.popScene();
    driver.step();
    EXPECT_EQ(takeHooks(), (Hooks{"options deactivated", "options exit", "options cleanup",
                                  "options destroyed", "menu enter", "menu activated"}));

    // Replacing ends menu for good, so this time its exit is followed by cleanup and destruction,
    // all before splash enters.
    director.replaceScene(LoggingScene::create("splash"));
    driver.step();
    EXPECT_EQ(takeHooks(), (Hooks{"menu deactivated", "menu exit", "menu cleanup", "menu destroyed",
                                  "splash enter", "splash activated"}));

    // Back to the root: covered scenes are cleaned up and go at once, the top one when it
    // stops running.
    director.pushScene(LoggingScene::create("levels"));
    driver.step();
    director.pushScene(LoggingScene::create("game"));
    driver.step();
    // Discards the hooks of the two pushes, so that the next check shows the return to the root
    // alone.
    takeHooks();
    director.popToRootScene();
    // The levels scene had exited when game covered it, so cleanup and destruction are all it has
    // left, and both happen inside the call. The running scene, game, still waits for the step.
    EXPECT_EQ(takeHooks(), (Hooks{"levels cleanup", "levels destroyed"}));
    driver.step();
    EXPECT_EQ(takeHooks(), (Hooks{"game deactivated", "game exit", "game cleanup", "game destroyed",
                                  "splash enter", "splash activated"}));

    // The root stays.
    director.popScene();
    driver.step();
    EXPECT_TRUE(takeHooks().empty());
    EXPECT_EQ(director.getSceneStackSize(), 1u);

    // Unlike a push, a pop or a replacement, ending takes effect within the call, so its hooks are
    // checked without a step.
    director.end();
    EXPECT_EQ(takeHooks(), (Hooks{"splash deactivated", "splash exit", "splash cleanup",
                                  "splash cleanup", "splash destroyed"}));
}

TEST(SceneStack, ACoveredSceneHoldsItsActionsAndSchedules) {
    HeadlessDriver driver;
    Director& director = Director::getInstance();
    auto* below = Scene::create();
    Node* mover = Node::create();
    below->addChild(mover);
    int ticks = 0;
    mover->schedule([&](float) { ++ticks; }, 0, "tick");
    // 60 units in one second is one unit a frame at 60 frames a second, so a frame count reads
    // directly as the expected x.
    mover->runAction(MoveBy::create(1, {60, 0}));
    director.runWithScene(below);
    // The pending scene is entered before that frame's schedules run: the first of the 30 steps
    // already ticks, which gives 30 and not 29.
    driver.step(30);
    EXPECT_EQ(ticks, 30);

    director.pushScene(Scene::create());
    driver.step(60);
    // The same order holds for the push: below is paused before the first of these 60 frames could
    // tick, so neither the count nor the move gains anything.
    EXPECT_EQ(ticks, 30);
    EXPECT_NEAR(mover->getPosition().x, 30, 1e-3f);

    director.popScene();
    driver.step(30);
    EXPECT_EQ(ticks, 60);
    // Half way, rounding is allowed for; a finished move has to sit on its target exactly, so
    // there is no tolerance here.
    EXPECT_EQ(mover->getPosition().x, 60);
}

TEST(SceneStack, NodesAddedToTheRunningSceneJoinItsHooks) {
    HeadlessDriver driver;
    Director& director = Director::getInstance();
    director.runWithScene(Scene::create());
    driver.step();
    Node* layer = Node::create();
    Node* child = Node::create();
    layer->addChild(child);
    EXPECT_FALSE(child->isRunning());
    director.getRunningScene()->addChild(layer);
    // Joining reaches down the whole subtree inside addChild, without a step.
    EXPECT_TRUE(child->isRunning());
    EXPECT_TRUE(child->isSceneActive());
    // The argument false removes the layer without cleanup. No step has run since the two nodes
    // were created, so the pool still holds them and child can be read afterwards.
    layer->removeFromParent(false);
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(child->isSceneActive());
}

TEST(SceneStack, ASceneChangeCancelsTheTouchInProgress) {
    HeadlessDriver driver;
    Director& director = Director::getInstance();
    director.runWithScene(Scene::create());
    driver.step();
    std::vector<std::string> phases;
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [](const Touch&) { return true; };
    listener->onTouchEnded = [&](const Touch&) { phases.push_back("ended"); };
    listener->onTouchCancelled = [&](const Touch&) { phases.push_back("cancelled"); };
    director.getRunningScene()->addEventListener(listener);

    driver.touchBegan({10, 10});
    director.pushScene(Scene::create());
    driver.step();
    // The scene change has already told the listener that its touch was cancelled, so lifting the
    // finger must not add an ended after it.
    driver.touchEnded({10, 10});
    EXPECT_EQ(phases, (std::vector<std::string>{"cancelled"}));
}

TEST(SceneStack, AScreenThatHasChosenWhereToGoHearsNoMoreInputUntilTheChangeIsMade) {
    HeadlessDriver driver;
    Director& director = Director::getInstance();
    director.runWithScene(Scene::create());
    director.pushScene(Scene::create());
    // Three scenes deep, so that a second pop would have something to take: the stack would then
    // hold 1 scene instead of 2.
    director.pushScene(Scene::create());
    driver.step();
    // The back key pops the running screen, as every screen of the game does.
    auto* back = KeyListener::create();
    back->onKeyReleased = [&](KeyCode) { director.popScene(); };
    std::vector<std::string> phases;
    auto* touches = TouchListener::create();
    touches->onTouchBegan = [&](const Touch&) {
        phases.push_back("began");
        return true;
    };
    touches->onTouchEnded = [&](const Touch&) { phases.push_back("ended"); };
    touches->onTouchCancelled = [&](const Touch&) { phases.push_back("cancelled"); };
    director.getRunningScene()->addEventListener(back);
    director.getRunningScene()->addEventListener(touches);

    driver.touchBegan({10, 10});
    // The first press makes the pop pending. From then on the screen is deaf: the second press,
    // the lift and the tap are not heard, and the claimed touch gets a cancelled instead of an
    // ended without waiting for the step.
    driver.pressKey(KeyCode::Back);
    driver.pressKey(KeyCode::Back);
    driver.touchEnded({10, 10});
    driver.tap({10, 10});
    EXPECT_EQ(director.getSceneStackSize(), 2u) << "two presses in one frame pop one screen";
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "cancelled"}));

    driver.step();
    driver.pressKey(KeyCode::Back);
    EXPECT_EQ(director.getSceneStackSize(), 2u) << "the listener left with its screen";
}

TEST(FrameLoop, StoppedFramesDoNothingAndTheFirstFrameBackCountsNoTime) {
    HeadlessDriver driver;
    Director& director = Director::getInstance();
    auto* scene = Scene::create();
    scene->runAction(MoveBy::create(1, {60, 0}));
    director.runWithScene(scene);
    // Ten frames at one unit each bring x to 10, the value the checks below start from.
    driver.step(10);
    const auto frames = director.getTotalFrames();

    director.stopFrameLoop();
    driver.step(100);
    EXPECT_EQ(director.getTotalFrames(), frames);
    director.startFrameLoop();
    // The 100 stopped steps must not come back as one long frame. This step is counted with zero
    // time and leaves x at 10; the following one moves it to 11.
    driver.step();
    EXPECT_NEAR(scene->getPosition().x, 10, 1e-3f);
    driver.step();
    EXPECT_NEAR(scene->getPosition().x, 11, 1e-3f);
}

TEST(DesignResolution, FixedWidthKeepsSixHundredFortyUnitsAcross) {
    // The scale is 1080 / 640 = 1.6875 pixels to a unit, and the visible height follows from it:
    // 2340 / 1.6875 = 1386.667.
    HeadlessDriver driver(1 / 60.0f, {1080, 2340});
    Director& director = Director::getInstance();
    EXPECT_EQ(director.getVisibleSize().width, 640);
    EXPECT_NEAR(director.getVisibleSize().height, 1386.667f, 1e-3f);
    EXPECT_EQ(director.getVisibleOrigin(), Vec2(0, 0));
    EXPECT_NEAR(director.getFrameScale(), 1.6875f, 1e-6f);
    // Pixels count down from the top; design units up from the bottom.
    const Vec2 topMiddle = director.convertFrameToDesign({540, 0});
    EXPECT_NEAR(topMiddle.x, 320, 1e-3f);
    EXPECT_NEAR(topMiddle.y, 1386.667f, 1e-3f);
    // Pixel row 2340 is the bottom edge of the frame, hence design y 0.
    EXPECT_EQ(director.convertFrameToDesign({0, 2340}), Vec2(0, 0));

    // A new frame size recomputes the scale: 320 / 640 = 0.5, so the height is 568 / 0.5 = 1136. A
    // scene created from now on takes that size as its content size.
    director.setFrameSize({320, 568});
    EXPECT_NEAR(director.getVisibleSize().height, 1136, 1e-3f);
    EXPECT_EQ(Scene::create()->getContentSize(), director.getVisibleSize());
}

} // namespace
