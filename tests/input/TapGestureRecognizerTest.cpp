/*
 * Plays touches and passing time through the headless driver to recognizers in a running scene,
 * then compares the callbacks, states and locations they produce. Touches take effect as soon as
 * the driver is told of them, so many checks follow without a frame; time-outs and size changes
 * are given frames by step or runFor. The fixture's callback appends to vectors, which makes the
 * order and number of callbacks part of what is tested.
 */
#include "input/TapGestureRecognizer.h"

#include "engine/core/Director.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/media/nodes/DrawNode.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Vec2;

// The play screens' recognizer: any single touch, one tap, a 0.5 s time-out, on a running
// screen; every callback is written down with the state it saw.
class TapGestureRecognizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        recognizer = TapGestureRecognizer::create(0, 1, 0.5f);
        recognizer->setCallback([this](TapGestureRecognizer* r) {
            calls.push_back(r->getState());
            if (r->getState() == GestureState::Recognized) {
                // Noted for taps alone, so the size of this list is also the number of taps.
                locations.push_back(r->getLocation());
            }
        });
        scene->addChild(recognizer, 99);
        driver.step();
    }

    int callsWith(GestureState state) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), state));
    }

    std::vector<GestureState> calls;
    std::vector<Vec2> locations;
    // Kept apart from calls, because the fixture's own recognizer stays in the scene beside the
    // two-finger one.
    std::vector<GestureState> pairCalls;
    // Last, so that it goes first: it cancels the touches still down, which call back.
    engine::HeadlessDriver driver;
    // Neither pointer owns its node: the scene is handed to the director and the recognizer to the
    // scene.
    engine::Scene* scene = nullptr;
    TapGestureRecognizer* recognizer = nullptr;
};

TEST_F(TapGestureRecognizerTest, ATouchEndingWithinTenUnitsIsATapAtItsStartingPoint) {
    struct Case {
        Vec2 end;
        bool tap;
    };
    // The limit is the straight-line distance and includes 10 itself: (6, 8) is exactly 10 away
    // and taps, while (8, 7) is about 10.6 away and does not, though neither axis alone exceeds
    // 10.
    const Case cases[] = {{{209, 300}, true},
                          {{206, 308}, true},
                          {{200, 310}, true},
                          {{211, 300}, false},
                          {{208, 307}, false}};
    for (const Case& c : cases) {
        calls.clear();
        locations.clear();
        driver.touchBegan({200, 300});
        driver.step(3);
        driver.touchEnded(c.end);
        driver.step();
        EXPECT_EQ(callsWith(GestureState::Recognized), c.tap ? 1 : 0) << c.end.x << ", " << c.end.y;
        if (c.tap) {
            ASSERT_EQ(locations.size(), 1u);
            EXPECT_EQ(locations[0], Vec2(200, 300));
        }
        // A whole second outlasts the 0.5 s time-out, so a pending one fires here and cannot leak
        // into the next case.
        driver.runFor(1);
        // A tap cancels the time-out; otherwise it calls back once more, still possible.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[1], c.tap ? GestureState::Recognized : GestureState::Possible);
    }
}

TEST_F(TapGestureRecognizerTest, ATouchThatStrayedAndCameBackIsNoTap) {
    driver.touchBegan({100, 100});
    driver.touchMoved({105, 105});
    // 11 units from the start, past the limit of 10; the move before was only about 7.1 away.
    // Coming back within reach does not revive the tap.
    driver.touchMoved({111, 100});
    driver.touchMoved({101, 100});
    driver.touchEnded({100, 100});
    EXPECT_EQ(callsWith(GestureState::Recognized), 0);
    EXPECT_EQ(recognizer->getState(), GestureState::Possible);
}

TEST_F(TapGestureRecognizerTest, ATouchHeldPastTheTimeOutIsForgottenAfterASecondCallback) {
    driver.touchBegan({100, 100});
    // The time-out at 0.5 s makes the second callback; the release after it adds none.
    driver.runFor(0.6f);
    driver.touchEnded({100, 100});
    driver.step();
    EXPECT_EQ(calls, (std::vector<GestureState>{GestureState::Possible, GestureState::Possible}));
}

TEST_F(TapGestureRecognizerTest, ATapCallsBackOnceRecognizedAndTheTimeOutIsCancelled) {
    driver.touchBegan({50, 60});
    driver.step(10);
    driver.touchEnded({52, 61});
    // Waiting well beyond the time-out shows that no third callback follows the tap.
    driver.runFor(1);
    EXPECT_EQ(calls, (std::vector<GestureState>{GestureState::Possible, GestureState::Recognized}));
    EXPECT_EQ(recognizer->getState(), GestureState::Recognized) << "the state outlives the reset";

    driver.touchBegan({50, 60});
    EXPECT_EQ(calls.back(), GestureState::Possible) << "a new touch starts a new gesture";
}

TEST_F(TapGestureRecognizerTest, ASecondFingerRestartsTheGestureAndOnlyItCanTap) {
    driver.touchBegan({100, 100}, 1);
    driver.touchBegan({300, 300}, 2);
    // The first finger lifts exactly where it began and would be a tap on its own, but the gesture
    // now belongs to the second finger.
    driver.touchEnded({100, 100}, 1);
    EXPECT_EQ(callsWith(GestureState::Recognized), 0);
    driver.touchEnded({300, 300}, 2);
    ASSERT_EQ(locations.size(), 1u);
    EXPECT_EQ(locations[0], Vec2(300, 300));
}

TEST_F(TapGestureRecognizerTest, OnlyTouchesStartingInsideTheAreaAreClaimed) {
    // With the position below, the area spans 100 to 300 on both axes. Setting a size also
    // switches off following the parent.
    recognizer->setContentSize({200, 200});
    recognizer->setPosition(100, 100);
    EXPECT_FALSE(recognizer->isFillParentEnabled());
    driver.step();
    EXPECT_EQ(recognizer->getContentSize(), engine::Size(200, 200))
        << "no longer follows the screen";

    driver.touchBegan({50, 50}, 1);
    driver.touchEnded({50, 50}, 1);
    EXPECT_TRUE(calls.empty()) << "began outside: not claimed";

    // Starts inside and ends 2 units past the right edge. The move is 7 units, within the tap
    // distance, and only the start is tested against the area.
    driver.touchBegan({295, 298}, 2);
    driver.touchEnded({302, 298}, 2);
    EXPECT_EQ(callsWith(GestureState::Recognized), 1) << "ends outside, still counts";

    driver.touchBegan({300, 300}, 3);
    // Possible and Recognized from the second touch, then Possible from this one; the touch
    // outside added nothing.
    EXPECT_EQ(calls.size(), 3u) << "the edge is inside";
}

TEST_F(TapGestureRecognizerTest, ItFollowsItsParentsSizeUntilGivenOneOfItsOwn) {
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize({320, 480});
    auto* inner = TapGestureRecognizer::create(0, 1, 0.5f);
    EXPECT_EQ(inner->getContentSize(), engine::Size(640, 960)) << "the screen at first";
    layer->addChild(inner);
    scene->addChild(layer);
    // The parent's size is taken over by the next frame at the latest, so a step comes before each
    // check.
    driver.step();
    EXPECT_EQ(inner->getContentSize(), engine::Size(320, 480));
    layer->setContentSize({100, 100});
    driver.step();
    EXPECT_EQ(inner->getContentSize(), engine::Size(100, 100));
}

TEST_F(TapGestureRecognizerTest, WithTwoFingersRequiredAThirdFailsTheGesture) {
    auto* pair = TapGestureRecognizer::create(2, 1, 0.5f);
    pair->setCallback([this](TapGestureRecognizer* r) { pairCalls.push_back(r->getState()); });
    scene->addChild(pair);
    driver.step();

    driver.touchBegan({100, 100}, 1);
    driver.touchBegan({200, 100}, 2);
    driver.touchEnded({100, 100}, 1);
    EXPECT_EQ(pair->getState(), GestureState::Possible) << "one ending of two";
    driver.touchEnded({200, 100}, 2);
    EXPECT_EQ(pair->getState(), GestureState::Recognized);
    // The mean of the two starting points: (100 + 200) / 2 = 150.
    EXPECT_EQ(pair->getLocation(), Vec2(150, 100)) << "between the two fingers";

    driver.touchBegan({100, 100}, 3);
    driver.touchBegan({200, 100}, 4);
    // One finger too many fails the gesture at once, before any finger lifts.
    driver.touchBegan({300, 100}, 5);
    EXPECT_EQ(pair->getState(), GestureState::Failed);
    driver.touchMoved({100, 150}, 3);
    EXPECT_EQ(pair->getState(), GestureState::Failed);
    // Each gesture calls back once when it begins and once with its outcome. The second finger
    // adds no callback, nor does the move after the failure.
    EXPECT_EQ(pairCalls,
              (std::vector<GestureState>{GestureState::Possible, GestureState::Recognized,
                                         GestureState::Possible, GestureState::Failed}));
}

TEST_F(TapGestureRecognizerTest, DebugModeDrawsTheAreaAndTheTouchesAndGoesAway) {
    recognizer->setDebugMode(true, GestureRecognizer::debugArea | GestureRecognizer::debugTouches);
    ASSERT_TRUE(recognizer->isDebugModeEnabled());
    engine::DrawNode* debug = recognizer->getDebugNode();
    ASSERT_NE(debug, nullptr);
    EXPECT_EQ(debug->getParent(), recognizer);
    // The area is drawn as soon as debug mode is on, before any touch or frame.
    EXPECT_FALSE(debug->isEmpty());

    // The pointer taken above is not used past this point; the later checks ask for the node
    // again.
    recognizer->setDebugMode(false, 0);
    EXPECT_FALSE(recognizer->isDebugModeEnabled());
    recognizer->setDebugMode(true, GestureRecognizer::debugTouches);
    EXPECT_TRUE(recognizer->getDebugNode()->isEmpty()) << "no area without its bit";
    driver.touchBegan({10, 10});
    EXPECT_FALSE(recognizer->getDebugNode()->isEmpty());
    driver.touchEnded({10, 10});
    EXPECT_TRUE(recognizer->getDebugNode()->isEmpty()) << "cleared when the touch ends";
}

TEST(GestureRecognizerGeometry, TheMeanOfNoPointsIsTheOrigin) {
    // An empty set has no mean to divide out, so the origin stands in for it.
    EXPECT_EQ(GestureRecognizer::mean({}), Vec2(0, 0));
    // The keys 1 and 7 are touch ids and carry no weight: (2 + 6) / 2 = 4 and (4 + 8) / 2 = 6.
    EXPECT_EQ(GestureRecognizer::mean({{1, {2, 4}}, {7, {6, 8}}}), Vec2(4, 6));
}

} // namespace
