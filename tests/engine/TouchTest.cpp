/*
 * Tests which listeners hear a touch or a key, in what order, and what changes when nodes or
 * listeners are altered in between. The area helper builds nodes whose listeners write to the
 * fixture's log; a test plays touches through the driver and compares what takeLog returns. A
 * listener claims a touch by answering true when it begins, and only claimers hear its later
 * phases.
 */
#include "engine/core/Touch.h"

#include "SceneFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/RefPtr.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

class Touches : public enginetest::SceneFixture {
protected:
    // A node covering the rectangle whose listener claims touches that begin inside it and
    // logs every phase it hears as "name phase".
    TouchListener* area(Node* parent, const std::string& name, Rect rect, int zOrder,
                        bool swallow) {
        Node* node = Node::create();
        node->setPosition(rect.origin);
        node->setContentSize(rect.size);
        parent->addChild(node, zOrder);
        auto* listener = TouchListener::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, node, name](const Touch& touch) {
            // Logged before the decision, so a began entry means that the listener was asked, not
            // that it claimed the touch. A miss leaves a began with nothing after it.
            log.push_back(name + " began");
            // The point is brought into the node's own space, where its rectangle starts at (0,
            // 0), so the test holds wherever the node or its parents stand.
            const Vec2 local = node->convertToNodeSpace(touch.getLocation());
            return Rect({0, 0}, node->getContentSize()).containsPoint(local);
        };
        listener->onTouchMoved = [this, name](const Touch&) { log.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](const Touch&) { log.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](const Touch&) {
            log.push_back(name + " cancelled");
        };
        node->addEventListener(listener);
        return listener;
    }

    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

TEST_F(Touches, WhatIsDrawnOnTopHearsFirstAndSwallowingStopsTheRest) {
    TouchListener* under = area(scene, "under", {0, 0, 200, 200}, 0, false);
    area(scene, "over", {100, 100, 200, 200}, 1, true);
    // A child at negative z is drawn before its parent, so it hears after it.
    area(under->getOwner(), "behind", {0, 0, 200, 200}, -1, false);

    // The point lies in all three areas. Over has the highest z, so it is asked first; it claims
    // and swallows, and the other two are not even asked.
    driver.tap({150, 150});
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"over began", "over ended"}));

    // Outside the swallowing area the touch goes on down, to every claimer.
    driver.tap({50, 50});
    // Over is still asked first but refuses the touch, and a listener that refuses swallows
    // nothing. Under and behind do not swallow either, so both claim it.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"over began", "under began", "behind began",
                                                   "under ended", "behind ended"}));

    // Raised above its sibling, the whole subtree hears first, whatever the order of
    // registration.
    under->getOwner()->setLocalZOrder(2);
    // Over comes last now. It still hears the touch, because nothing ahead of it swallows.
    driver.tap({150, 150});
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"under began", "behind began", "over began",
                                                   "under ended", "behind ended", "over ended"}));
}

TEST_F(Touches, LaterPhasesGoOnlyToClaimersWithTheTouchesHistory) {
    Node* node = addNode();
    node->setContentSize({100, 100});
    std::vector<Touch> heard;
    auto* listener = TouchListener::create();
    // Claims by position alone: touch 3 begins at x 10 and is claimed, touch 4 at x 500 is not.
    listener->onTouchBegan = [](const Touch& touch) { return touch.getLocation().x < 100; };
    listener->onTouchMoved = [&](const Touch& touch) { heard.push_back(touch); };
    listener->onTouchEnded = [&](const Touch& touch) { heard.push_back(touch); };
    node->addEventListener(listener);

    driver.touchBegan({10, 10}, 3);
    driver.touchBegan({500, 10}, 4); // not claimed: its moves reach nobody
    driver.touchMoved({20, 15}, 3);
    driver.touchMoved({510, 10}, 4);
    driver.touchEnded({30, 40}, 3);
    driver.touchEnded({520, 10}, 4);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].getId(), 3);
    // From (10, 10) to (20, 15) is a delta of (10, 5). At the end, the previous location is where
    // the move left the finger, while the start location is still (10, 10).
    EXPECT_EQ(heard[0].getDelta(), Vec2(10, 5));
    EXPECT_EQ(heard[1].getLocation(), Vec2(30, 40));
    EXPECT_EQ(heard[1].getPreviousLocation(), Vec2(20, 15));
    EXPECT_EQ(heard[1].getStartLocation(), Vec2(10, 10));
    // Once ended, the touch's id no longer counts as active.
    EXPECT_FALSE(Director::getInstance().getEventDispatcher().isTouchActive(3));
}

TEST_F(Touches, AListenerThatAnswersByVisibilityBlocksOnlyWhileShown) {
    area(scene, "screen", {0, 0, 640, 960}, 0, false);
    Node* dimmer = addNode();
    // Puts the dimmer above the screen's area, so that when shown it is asked first.
    dimmer->setLocalZOrder(9999);
    dimmer->setVisible(false);
    auto* blocker = TouchListener::create();
    blocker->setSwallowTouches(true);
    // The answer ignores where the touch is. While the dimmer is hidden nothing is claimed, so
    // nothing is swallowed and the screen below gets the tap; once it is shown, the screen hears
    // nothing at all.
    blocker->onTouchBegan = [dimmer](const Touch&) { return dimmer->isVisible(); };
    dimmer->addEventListener(blocker);

    driver.tap({320, 480});
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"screen began", "screen ended"}));
    dimmer->setVisible(true);
    driver.tap({320, 480});
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(Touches, DisabledPausedAndDetachedListenersHearNothing) {
    TouchListener* listener = area(scene, "a", {0, 0, 640, 960}, 0, false);
    // Each way of silencing the listener is undone before the next one is tried, so a tap tests
    // one of them alone.
    listener->setEnabled(false);
    driver.tap({1, 1});
    listener->setEnabled(true);
    listener->getOwner()->pause();
    driver.tap({1, 1});
    listener->getOwner()->resume();
    // Keeps the node alive while it is off the scene. Its listener outlasts the cleanup that comes
    // with the removal and hears touches again once the node is back.
    RefPtr<Node> owner(listener->getOwner());
    owner->removeFromParent();
    driver.tap({1, 1});
    EXPECT_TRUE(takeLog().empty());
    scene->addChild(owner.get());
    driver.tap({1, 1});
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"a began", "a ended"}));
}

TEST_F(Touches, HandlersMayRemoveListenersAndNodesWhileTheTouchIsDispatched) {
    // Both listeners are retained, so that isRegistered can still be asked after the dispatcher
    // and the nodes have let them go.
    RefPtr<TouchListener> lower(area(scene, "lower", {0, 0, 640, 960}, 0, false));
    Node* upper = addNode();
    upper->setLocalZOrder(1);
    RefPtr<TouchListener> closer(TouchListener::create());
    closer->onTouchBegan = [&, upper](const Touch&) {
        log.push_back("closer began");
        // Lower is next in line for this very touch and has not been asked yet. Removing it now
        // has to keep it from hearing the began.
        Director::getInstance().getEventDispatcher().removeListener(lower.get());
        upper->removeFromParent(); // the last reference: held until the handler returns
        return true;
    };
    closer->onTouchEnded = [&](const Touch&) { log.push_back("closer ended"); };
    upper->addEventListener(closer.get());
    driver.step(); // the scene now holds the only reference to upper

    driver.tap({5, 5});
    // The closer claimed the touch, but its node had gone before the finger lifted, so no ended
    // follows.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"closer began"}));
    EXPECT_FALSE(lower->isRegistered());
    // Upper went once its handler returned, and its listener with it.
    EXPECT_FALSE(closer->isRegistered());
}

TEST_F(Touches, KeysReachEveryListenerOfTheRunningScene) {
    std::vector<std::string> keys;
    for (const char* name : {"first", "second"}) {
        auto* listener = KeyListener::create();
        listener->onKeyReleased = [&keys, name](KeyCode key) {
            if (key == KeyCode::Back) {
                keys.push_back(name);
            }
        };
        // Each listener sits on a node of its own, and a key goes to both: the first to hear it
        // does not keep it from the other.
        addNode()->addEventListener(listener);
    }
    driver.pressKey(KeyCode::Back);
    // Compares only the number of calls, so the order between the two listeners is left open.
    EXPECT_EQ(keys.size(), 2u);

    Director::getInstance().pushScene(Scene::create());
    driver.step();
    driver.pressKey(KeyCode::Back);
    // The listeners' scene is covered now, so the press adds nothing and the count stays at 2.
    EXPECT_EQ(keys.size(), 2u);
}

} // namespace
