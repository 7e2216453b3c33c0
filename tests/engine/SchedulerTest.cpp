/*
 * Pins down in which frame a node's schedules call back, in what order, and what suspends or ends
 * them. The tests run on the fixture's live scene: they schedule callbacks on nodes, step the
 * driver a known number of frames and compare what the callbacks noted. Callbacks capture the
 * test's locals by reference, so they must not be called once those locals are gone.
 */
#include "engine/core/Scheduler.h"

#include "SceneFixture.h"
#include "engine/core/RefPtr.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

class Schedules : public enginetest::SceneFixture {
protected:
    // An absolute count. Subtracting the value noted when scheduling makes 1 the first frame after
    // it.
    int frameNow() const { return static_cast<int>(Director::getInstance().getTotalFrames()); }
};

TEST_F(Schedules, IntervalRepeatAndDelayGiveTheseCallFrames) {
    struct Case {
        const char* what;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> frames;
    };
    // At 60 frames a second, 0.3 s is 18 frames. The repeat count comes on top of the first call,
    // and a delay takes the place of the first interval: 0.1 s gives frame 6, and 0.25 s, or 15
    // frames, later comes frame 21.
    const Case cases[] = {
        {"repeat 2 is three calls", 0.3f, 2, 0, {18, 36, 54}},
        {"delay, then once", 0.1f, 0, 0.5f, {30}},
        {"delay first, interval after", 0.25f, 1, 0.1f, {6, 21}},
        {"interval 0 is every frame", 0, 4, 0, {1, 2, 3, 4, 5}},
        {"for ever", 0.5f, Scheduler::repeatForever, 0, {30, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = addNode();
        const int start = frameNow();
        std::vector<int> frames;
        std::vector<float> sinceLast;
        node->schedule(
            [&](float dt) {
                frames.push_back(frameNow() - start);
                sinceLast.push_back(dt);
            },
            c.interval, c.repeat, c.delay, "key");
        driver.step(60);
        EXPECT_EQ(frames, c.frames);
        // The first call is told the time waited for it: the delay if there is one, else the
        // interval, and one whole frame when the interval is 0.
        EXPECT_NEAR(sinceLast.front(), c.delay > 0 ? c.delay : std::max(c.interval, 1 / 60.0f),
                    1e-4f);
        EXPECT_EQ(node->isScheduled("key"), c.repeat == Scheduler::repeatForever);
        // Ends the schedule that repeats for ever, whose callback refers to vectors that die with
        // this turn of the loop.
        node->removeFromParent();
    }
}

TEST_F(Schedules, KeysUnscheduleAndReplace) {
    Node* node = addNode();
    std::vector<std::string> calls;
    node->scheduleOnce([&](float) { calls.push_back("cancelled"); }, 0.1f, "timeout");
    driver.step(3);
    node->unschedule("timeout");
    EXPECT_FALSE(node->isScheduled("timeout"));

    // Scheduling a key again starts it over: the time-out pattern.
    node->scheduleOnce([&](float) { calls.push_back("first"); }, 0.1f, "timeout");
    // 0.1 s is six frames, so the first call is one frame short when its key is scheduled again.
    // The count restarts: five more frames bring nothing, and the sixth calls the replacement.
    driver.step(5);
    node->scheduleOnce([&](float) { calls.push_back("restarted"); }, 0.1f, "timeout");
    driver.step(5);
    EXPECT_TRUE(calls.empty());
    driver.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"restarted"}));
    driver.step(20);
    EXPECT_EQ(calls.size(), 1u);
}

class Ordered : public Node {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void update(float) override { log->push_back(name); }
};

TEST_F(Schedules, UpdatesRunByPriorityThenOrderAndBeforeKeyedSchedules) {
    std::vector<std::string> log;
    auto make = [&](const std::string& name, int priority) {
        auto* node = engine::create<Ordered>();
        node->log = &log;
        node->name = name;
        scene->addChild(node);
        node->scheduleUpdate(priority);
        return node;
    };
    // Scheduled before all the updates and still expected last, so being registered early does not
    // help a keyed schedule.
    Node* timed = addNode();
    timed->schedule([&](float) { log.push_back("keyed"); }, 0, "every frame");
    make("b", 0);
    make("late", 5);
    make("c", 0);
    make("early", -5);
    driver.step();
    EXPECT_EQ(log, (std::vector<std::string>{"early", "b", "c", "late", "keyed"}));
}

TEST_F(Schedules, WhatIsScheduledDuringAFrameFirstRunsInALaterFrame) {
    Node* node = addNode();
    std::vector<int> frames;
    node->scheduleOnce(
        [&](float) { node->schedule([&](float) { frames.push_back(frameNow()); }, 0, "inner"); }, 0,
        "outer");
    driver.step();
    // The outer call ran in this frame and scheduled the inner one, whose first call comes one
    // frame later even at interval 0.
    const int outerFrame = frameNow();
    EXPECT_TRUE(frames.empty());
    driver.step(2);
    EXPECT_EQ(frames, (std::vector<int>{outerFrame + 1, outerFrame + 2}));
}

TEST_F(Schedules, PauseWhileTheNodeIsOffTheSceneAndEndWithCleanup) {
    RefPtr<Node> node(addNode());
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0.5f, "tick");
    // 0.5 s is 30 frames. These 20 count, the 60 off the scene do not, and 9 + 1 back on it
    // complete the 30.
    driver.step(20);
    node->removeFromParent(false);
    driver.step(60);
    EXPECT_EQ(calls, 0);
    scene->addChild(node.get());
    driver.step(9);
    EXPECT_EQ(calls, 0);
    driver.step();
    EXPECT_EQ(calls, 1);

    // Without the argument false, removal also cleans up and drops the schedule, so adding the
    // node again does not revive it.
    node->removeFromParent();
    EXPECT_FALSE(node->isScheduled("tick"));
    scene->addChild(node.get());
    driver.step(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(Schedules, CallbacksMayUnscheduleAndDestroyOtherScheduledNodes) {
    RefPtr<Node> doomed(addNode());
    int doomedCalls = 0;
    doomed->schedule([&](float) { ++doomedCalls; }, 0, "tick");
    Node* killer = addNode();
    killer->schedule(
        [&](float) {
            // The killer ends its own schedule from inside the call, then the victim's, so the two
            // later frames call neither.
            killer->unschedule("kill");
            doomed->removeFromParent();
            doomed.reset();
        },
        0, "kill");
    // The killer was scheduled after the victim, so the victim runs once more in that frame.
    driver.step(3);
    EXPECT_EQ(doomedCalls, 1);
    EXPECT_FALSE(killer->isScheduled("kill"));
}

} // namespace
