/*
 * Runs actions on nodes in a simulated frame loop and compares the nodes' properties at chosen
 * frames. A test hands an action to a node in the fixture's scene, steps the fixture's driver and
 * reads the node back; a step is 1/60 s unless the test sets another frame time, so 0.1 s is 6
 * frames and 0.5 s is 30. The easing curves are checked first as plain functions, and their values
 * then serve as the expectation for eased actions.
 */
#include "SceneFixture.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/EaseActions.h"
#include "engine/core/Easing.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/ProgressTarget.h"
#include "engine/core/RefPtr.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

class Actions : public enginetest::SceneFixture {};

// Reads the property an action changes, as numbers.
using Reading = std::function<std::vector<float>(const Node&)>;

std::vector<float> positionOf(const Node& n) {
    return {n.getPosition().x, n.getPosition().y};
}
std::vector<float> scaleOf(const Node& n) {
    return {n.getScaleX(), n.getScaleY()};
}
std::vector<float> rotationOf(const Node& n) {
    return {n.getRotation()};
}
std::vector<float> opacityOf(const Node& n) {
    // Converted to float so that one vector type can hold any of the properties compared here.
    return {static_cast<float>(n.getOpacity())};
}
std::vector<float> colourOf(const Node& n) {
    return {static_cast<float>(n.getColor().r), static_cast<float>(n.getColor().g),
            static_cast<float>(n.getColor().b)};
}

TEST_F(Actions, ReachTheirEndStateOnTheFirstFrameAtOrAfterTheirDuration) {
    struct Case {
        std::string what;
        // A function and not a finished action, so that each action is made only when its own case
        // runs, after the frames of the earlier cases.
        std::function<FiniteTimeAction*()> make;
        Reading read;
        std::vector<float> end;
    };
    const std::vector<Case> cases = {
        {"move to",
         [] {
             return MoveTo::create(0.5f, {40, -20});
         },
         positionOf,
         {40, -20}},
        {"move by",
         [] {
             return MoveBy::create(0.5f, {40, -20});
         },
         positionOf,
         {50, -10}},
        {"scale to", [] { return ScaleTo::create(0.5f, 3, 0.5f); }, scaleOf, {3, 0.5f}},
        {"scale by", [] { return ScaleBy::create(0.5f, 3); }, scaleOf, {6, 6}},
        {"rotate to", [] { return RotateTo::create(0.5f, 100); }, rotationOf, {100}},
        {"rotate by", [] { return RotateBy::create(0.5f, 720); }, rotationOf, {750}},
        {"fade to", [] { return FadeTo::create(0.5f, 150); }, opacityOf, {150}},
        {"fade in", [] { return FadeIn::create(0.5f); }, opacityOf, {255}},
        {"fade out", [] { return FadeOut::create(0.5f); }, opacityOf, {0}},
        {"tint to",
         [] {
             return TintTo::create(0.5f, {67, 0, 110});
         },
         colourOf,
         {67, 0, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = addNode();
        // The start is neither zero nor the end state, which tells relative actions from absolute
        // ones: move by gives 10 + 40 = 50 and 10 - 20 = -10, scale by 2 × 3 = 6, rotate by 30 +
        // 720 = 750.
        node->setPosition(10, 10);
        node->setScale(2);
        node->setRotation(30);
        node->setOpacity(20);
        node->runAction(c.make());
        // The duration is 30 frames. One frame earlier the action must still run and be short of
        // its end; the 30th frame must both reach the end exactly and drop the action.
        driver.step(29);
        EXPECT_NE(c.read(*node), c.end);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        driver.step();
        EXPECT_EQ(c.read(*node), c.end);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(Actions, StartedDuringAFrameCountFromThatFrame) {
    Node* node = addNode();
    int startFrame = 0;
    // Run from inside the frame: the action starts at that frame's time.
    node->scheduleOnce(
        [&](float) {
            startFrame = static_cast<int>(Director::getInstance().getTotalFrames());
            node->runAction(MoveTo::create(0.1f, {60, 0}));
        },
        0.05f, "start");
    // 0.05 s is three frames, so the callback runs in the last of these steps. The move it starts
    // must not advance in that same frame.
    driver.step(3);
    ASSERT_EQ(startFrame, static_cast<int>(Director::getInstance().getTotalFrames()));
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    // Three of the move's six frames cover half of 60. Two more leave it just short, and the sixth
    // lands on the end exactly.
    driver.step(3);
    EXPECT_NEAR(node->getPosition().x, 30, 1e-3f);
    driver.step(2);
    EXPECT_LT(node->getPosition().x, 60);
    driver.step();
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
}

TEST_F(Actions, SequenceHandsLeftoverTimeToTheNextPart) {
    // The frame time does not divide the parts evenly. The second frame reaches 0.15 s: the first
    // move is done at 0.1 s and the second gets the 0.05 s left over, half its way. If that time
    // were dropped, y would still be 0 there. The third frame passes the total of 0.2 s and ends
    // both.
    driver.setFrameTime(0.075f);
    Node* node = addNode();
    node->runAction(
        Sequence::create({MoveBy::create(0.1f, {10, 0}), MoveBy::create(0.1f, {0, 10})}));
    driver.step();
    EXPECT_NEAR(node->getPosition().x, 7.5f, 1e-4f);
    EXPECT_EQ(node->getPosition().y, 0);
    driver.step();
    EXPECT_NEAR(node->getPosition().x, 10, 1e-4f);
    EXPECT_NEAR(node->getPosition().y, 5, 1e-4f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    driver.step();
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, InstantPartsOfASequenceApplyAtTheirPlaceInTime) {
    Node* node = addNode();
    std::vector<std::string> log;
    auto note = [&](std::string what) {
        // The text is copied into the callback because the parameter is gone when the action runs;
        // the log is held by reference and has to outlive the steps below.
        return CallFunc::create([&log, what] { log.push_back(what); });
    };
    node->runAction(Sequence::create(
        {Hide::create(), note("hidden"), DelayTime::create(0.1f), Show::create(), note("shown")}));
    // The hide and the first note take no time, so the first frame applies both and also counts
    // towards the delay. The node stays hidden through frame 5 and is shown in the sixth, at 0.1
    // s.
    driver.step();
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(log, (std::vector<std::string>{"hidden"}));
    driver.step(4);
    EXPECT_FALSE(node->isVisible());
    driver.step();
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(log, (std::vector<std::string>{"hidden", "shown"}));
    // More frames after the end must not run the calls again.
    driver.step(10);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Actions, SpawnRunsPartsTogetherForTheLongestDuration) {
    Node* node = addNode();
    node->setOpacity(255);
    node->runAction(Spawn::create({FadeOut::create(0.25f), MoveTo::create(0.5f, {100, 0})}));
    // After 0.25 s the fade is complete while the move is half way. The spawn still counts as one
    // running action, because its longest part has time left.
    driver.step(15);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getPosition().x, 50, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    driver.step(15);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, RepeatRunsItsActionAfreshEachTime) {
    Node* node = addNode();
    std::vector<int> callFrames;
    const auto frames = [] { return static_cast<int>(Director::getInstance().getTotalFrames()); };
    // Calls are recorded relative to this count, so the test does not depend on the frames the
    // director has already run.
    const int start = frames();
    node->runAction(Repeat::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                                         callFrames.push_back(frames() - start);
                                                     }),
                                                     MoveBy::create(0.1f, {5, 0})}),
                                   3));
    // Three rounds of 12 frames end at frame 36; the frames beyond that show that no fourth round
    // begins.
    driver.step(60);
    // Each round waits 6 frames, calls, then moves for 6: calls at 6, 18 and 30.
    EXPECT_EQ(callFrames, (std::vector<int>{6, 18, 30}));
    // Each round moves on from where the last one stopped, 3 × 5 = 15, instead of starting again
    // from the first position.
    EXPECT_EQ(node->getPosition(), Vec2(15, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, RepeatForeverKeepsTimeAcrossRoundsAndCatchesUpLongFrames) {
    Node* turning = addNode();
    turning->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    // Two and a half turns add up to 900 degrees: the angle is not brought back below 360, and no
    // time is lost between rounds.
    driver.runFor(2.5f);
    EXPECT_NEAR(turning->getRotation(), 900, 0.01f);

    Node* ticking = addNode();
    int ticks = 0;
    ticking->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++ticks; })})));
    // A single frame of 0.35 s holds three whole rounds of 0.1 s and half of a fourth, so the call
    // has to run three times within one step.
    driver.setFrameTime(0.35f);
    driver.step();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(ticking->getNumberOfRunningActions(), 1u);
}

TEST_F(Actions, RemoveSelfEndsTheNodeAndItsActions) {
    // Reports its destruction through a pointer to a local of the test, since the node is gone by
    // the time the count is read. The destructor follows the pointer without a check, so it must
    // be set before the node can die.
    struct Counted : Node {
        int* destroyed = nullptr;
        ~Counted() override { ++*destroyed; }
    };
    int destroyed = 0;
    auto* node = engine::create<Counted>();
    node->destroyed = &destroyed;
    scene->addChild(node);
    node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    node->runAction(Sequence::create({DelayTime::create(0.2f), RemoveSelf::create(),
                                      CallFunc::create([] { FAIL() << "ran after removal"; })}));
    // 0.2 s is 12 frames: the node is still in the scene after 11 and leaves in the next. The
    // sequence is running on that very node when it goes, and its last part must then not be
    // called.
    driver.step(11);
    EXPECT_EQ(node->getParent(), scene);
    driver.step();
    // The endless rotation must not keep the node alive: it is destroyed within the step that
    // removes it.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Actions, MovesByAddUpAndRotateToTakesTheShortWay) {
    Node* node = addNode();
    // Both moves run at once on the same property. Each adds its own share to the position, so
    // neither overwrites the other.
    node->runAction(MoveBy::create(0.5f, {100, 0}));
    node->runAction(MoveBy::create(0.5f, {0, 50}));
    driver.runFor(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));

    node->setRotation(350);
    // From 350 to 10 the short way is 20 degrees forward, not 340 back. The angle passes 360 at
    // half time and ends at 370, which is the same direction as 10 but is not reduced to it.
    node->runAction(RotateTo::create(0.5f, 10));
    driver.runFor(0.25f);
    EXPECT_NEAR(node->getRotation(), 360, 1e-3f);
    driver.runFor(0.25f);
    EXPECT_NEAR(node->getRotation(), 370, 1e-3f);
}

TEST_F(Actions, StopByTagAndPauseWithTheNode) {
    Node* node = addNode();
    Action* move = node->runAction(MoveBy::create(1, {60, 0}));
    move->setTag(4);
    EXPECT_EQ(node->getActionByTag(4), move);
    driver.step(30);
    // Paused frames do not count towards the action: 30 frames bring x to 30, the next 30 add
    // nothing, and 15 after resuming bring it to 45.
    node->pause();
    driver.step(30);
    EXPECT_NEAR(node->getPosition().x, 30, 1e-3f);
    node->resume();
    driver.step(15);
    EXPECT_NEAR(node->getPosition().x, 45, 1e-3f);
    node->stopActionByTag(4);
    EXPECT_EQ(node->getActionByTag(4), nullptr);
    // Stopping leaves the node where it is; it neither jumps to the end of the move nor goes back.
    driver.step(30);
    EXPECT_NEAR(node->getPosition().x, 45, 1e-3f);
}

TEST(Easing, CurvesAtChosenPoints) {
    struct Case {
        const char* what;
        float value;
        float expected;
    };
    // The power rows follow from the rate: in gives 0.5² = 0.25, out gives the square root of
    // 0.25, and in-out halves the curve on each side, 0.5 × 0.5² = 0.125 and 1 - 0.125 = 0.875.
    // For elastic-out at 0.1 the swing has decayed to 2^-1 = 0.5 and the sine is 0.5, so it stands
    // 0.25 past the end; at 0.25 the sine is -0.5, which puts it below 1.
    const Case cases[] = {
        {"in, rate 2", easing::in(0.5f, 2), 0.25f},
        {"out, rate 2", easing::out(0.25f, 2), 0.5f},
        {"in-out, first half", easing::inOut(0.25f, 2), 0.125f},
        {"in-out, second half", easing::inOut(0.75f, 2), 0.875f},
        {"in-out, middle", easing::inOut(0.5f, 3), 0.5f},
        {"back-out overshoots", easing::backOut(0.5f), 1.0876975f},
        {"back-out ends", easing::backOut(1), 1},
        {"back-out starts", easing::backOut(0), 0},
        {"elastic-out passes the end", easing::elasticOut(0.1f), 1.25f},
        {"elastic-out swings back", easing::elasticOut(0.25f), 1 - 0.5f * 0.17677670f},
        {"elastic-out ends", easing::elasticOut(1), 1},
        {"elastic-out starts", easing::elasticOut(0), 0},
        {"elastic-out with another period", easing::elasticOut(0.3f, 0.6f), 1.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.value, c.expected, 1e-5f);
    }
}

TEST_F(Actions, EasedActionsFollowTheirCurveAndEndExactly) {
    Node* popping = addNode();
    // Scaling from 0 to 1 makes the node's scale equal to the curve's value, so the two can be
    // compared directly.
    popping->setScale(0);
    popping->runAction(EaseBackOut::create(ScaleTo::create(0.2f, 1)));
    Node* springing = addNode();
    springing->setScale(0);
    springing->runAction(EaseElasticOut::create(ScaleTo::create(0.8f, 1)));
    Node* spinning = addNode();
    spinning->runAction(EaseOut::create(RotateBy::create(2, 720), 10));

    driver.step(6); // 0.1 s: half way through the pop, an eighth of the spring
    EXPECT_NEAR(popping->getScale(), easing::backOut(0.5f), 1e-4f);
    EXPECT_GT(popping->getScale(), 1);
    EXPECT_NEAR(springing->getScale(), easing::elasticOut(0.125f), 1e-4f);
    // 0.1 s of 2 s is a twentieth of the spin, and the curve's value there is the share of 720
    // degrees already turned.
    EXPECT_NEAR(spinning->getRotation(), 720 * easing::out(0.05f, 10), 1e-2f);

    // At 0.9 s both scalings are over. Their end must be exactly 1, even though the curves went
    // past it on the way; the spin is still running and is not read.
    driver.runFor(0.8f);
    EXPECT_EQ(popping->getScale(), 1);
    EXPECT_EQ(springing->getScale(), 1);
}

// The least a progress action needs to work on: a node that is also a ProgressTarget and stores
// the percentage it is given, so that a test can read back what was written.
class Ring : public Node, public ProgressTarget {
public:
    void setPercentage(float value) override { percentage = value; }
    float getPercentage() const override { return percentage; }

private:
    float percentage = 0;
};

TEST_F(Actions, ProgressActionsDriveAProgressDisplay) {
    auto* ring = engine::create<Ring>();
    scene->addChild(ring);
    ring->runAction(EaseInOut::create(ProgressFromTo::create(2, 0, 80), 2));
    driver.runFor(0.5f);
    // A quarter of the time at rate 2 gives 0.125 of the way, so 10 of 80.
    EXPECT_NEAR(ring->getPercentage(), 80 * easing::inOut(0.25f, 2), 1e-3f);
    driver.runFor(1.5f);
    EXPECT_EQ(ring->getPercentage(), 80);
    // Takes no start value: it sets out from the 80 the ring shows, which makes half time 90.
    ring->runAction(ProgressTo::create(1, 100));
    driver.runFor(0.5f);
    EXPECT_NEAR(ring->getPercentage(), 90, 1e-3f);
}

} // namespace
