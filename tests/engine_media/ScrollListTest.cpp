/*
 * Plays scripted touches on scroll lists and checks where the entries lie, which selection events
 * arrive and how the offset moves. Each test builds its list with makeList, which also logs
 * selection events as text, then taps or drags through the headless driver and lets frames pass so
 * that glides and springs can play out. The log is shared within a test, so it is cleared between
 * gestures.
 */
#include "engine/media/widgets/ScrollList.h"

#include "SolidFrames.h"
#include "engine/core/Director.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/RecordingRenderer.h"
#include "engine/core/Scene.h"
#include "engine/media/widgets/Button.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Button;
using engine::ScrollList;
using engine::Size;
using engine::TouchPhase;
using engine::Vec2;

namespace {

class ScrollListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registers the picture under the name that Button::create("entry") asks for later.
        addSolidFrame("entry", 100, 40, {90, 90, 200, 255});
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        driver.setRenderer(&renderer);
    }

    // A list of `count` entries of `entry` size at (100, 100), with a margin of 10.
    ScrollList* makeList(ScrollList::Direction direction, Size view, Size entry, int count) {
        ScrollList* list = ScrollList::create(direction);
        list->setContentSize(view);
        list->setPosition(100, 100);
        list->setItemsMargin(10);
        for (int i = 0; i < count; ++i) {
            engine::Widget* panel = engine::Widget::create();
            panel->setContentSize(entry);
            panel->setTag(i);
            list->pushBackItem(panel);
        }
        // The index is read when the event arrives, so the log keeps what was selected at that
        // moment, for example "started 1".
        list->addSelectionListener([this](ScrollList* sender, ScrollList::SelectionEvent event) {
            selections.push_back(
                std::string(event == ScrollList::SelectionEvent::Started ? "started " : "ended ") +
                std::to_string(sender->getSelectedIndex()));
        });
        scene->addChild(list);
        driver.step();
        return list;
    }

    // Drags from `from` by `by` in ten moves, one frame apart.
    void drag(Vec2 from, Vec2 by, bool release = true) {
        // A frame passes before each move, so the list sees a movement spread over time. With
        // release false the touch stays down, and the caller must end it.
        driver.touchBegan(from);
        for (int i = 1; i <= 10; ++i) {
            driver.step();
            driver.touchMoved(from + by * (static_cast<float>(i) / 10));
        }
        if (release) {
            driver.touchEnded(from + by);
        }
    }

    engine::HeadlessDriver driver;
    engine::RecordingRenderer renderer;
    engine::Scene* scene = nullptr;
    std::vector<std::string> selections;
};

} // namespace

TEST_F(ScrollListTest, StacksEntriesFromTheTopWithTheMargin) {
    ScrollList* list = makeList(ScrollList::Direction::Vertical, {100, 100}, {100, 40}, 5);
    // The view spans y 100–200; entry 0 at its top, each next one 50 lower.
    for (int i = 0; i < 3; ++i) {
        const Vec2 corner = list->getItem(i)->convertToWorldSpace({0, 0});
        EXPECT_FLOAT_EQ(corner.x, 100) << i;
        // The converted corner is the lower left one: 200 − 40 = 160 for entry 0, then 110 and 60.
        // Entry 2 therefore starts out wholly below the view.
        EXPECT_FLOAT_EQ(corner.y, 160 - 50.0f * static_cast<float>(i)) << i;
    }

    list->setGravity(ScrollList::Gravity::CenterHorizontal);
    list->setContentSize({200, 100});
    // The view is now 100 wider than the entry, so centring moves it by half of that, from 100 to
    // 150. No frame is stepped in between: the new layout must already show.
    EXPECT_FLOAT_EQ(list->getItem(0)->convertToWorldSpace({0, 0}).x, 150);
}

TEST_F(ScrollListTest, ATapOnAnEntrySelectsItAndScrollingDoesNot) {
    ScrollList* list = makeList(ScrollList::Direction::Vertical, {100, 100}, {100, 40}, 5);
    driver.tap({150, 130}); // entry 1 (y 110–150)
    EXPECT_EQ(selections, (std::vector<std::string>{"started 1", "ended 1"}));

    selections.clear();
    drag({150, 130}, {0, 60});
    // The touch lands on entry 1 and starts a selection, but once the list scrolls no "ended" may
    // follow.
    EXPECT_EQ(selections, (std::vector<std::string>{"started 1"}));
    EXPECT_NEAR(list->getScrollOffset(), 60, 1);

    selections.clear();
    auto* disabled = dynamic_cast<engine::Widget*>(list->getItem(3));
    disabled->setEnabled(false);
    // Lets any glide finish first, because the point computed next is only valid while the entry
    // stays put.
    driver.runFor(2);
    const Vec2 onThree = disabled->convertToWorldSpace({50, 20});
    driver.tap(onThree);
    EXPECT_TRUE(selections.empty());
}

TEST_F(ScrollListTest, WithoutBounceStopsAtTheEndsAndWithBounceSpringsBack) {
    ScrollList* list = makeList(ScrollList::Direction::Vertical, {100, 100}, {100, 40}, 5);
    drag({150, 150}, {0, -50}); // pulling the first entry down
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
    drag({150, 110}, {0, 400}); // far past the last entry: 240 of entries in a view of 100
    driver.runFor(2);
    // Five entries of 40 and four gaps of 10 make 240; less the view of 100, the furthest offset
    // is 140.
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 140);

    list->setBounceEnabled(true);
    // The touch is held so that the offset can be read while the list is still pulled past its
    // end. At half the pull, 60 units add about 30 to the 140.
    drag({150, 110}, {0, 60}, false);
    EXPECT_GT(list->getScrollOffset(), 140);
    EXPECT_LT(list->getScrollOffset(), 200); // half the pull past the end
    driver.touchEnded({150, 170});
    driver.runFor(1);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 140);
    EXPECT_FALSE(list->isScrolling());
}

TEST_F(ScrollListTest, ThrownListsGlideOn) {
    // Twenty entries make 990 units, so the furthest offset is 890 and the glide has plenty of
    // room after a drag of 80.
    ScrollList* list = makeList(ScrollList::Direction::Vertical, {100, 100}, {100, 40}, 20);
    drag({150, 110}, {0, 80});
    const float released = list->getScrollOffset();
    driver.step(5);
    EXPECT_GT(list->getScrollOffset(), released);
    driver.runFor(3);
    EXPECT_FALSE(list->isScrolling());
}

TEST_F(ScrollListTest, EntriesScrolledOutOfViewAreNeitherTouchedNorDrawnOutsideIt) {
    ScrollList* list = makeList(ScrollList::Direction::Vertical, {100, 100}, {100, 40}, 5);
    driver.tap({150, 60}); // entry 2 hangs below the view here
    list->setScale(0);     // as in a window starting its scale-in: drawn as nothing
    // A scale of 0 cannot be inverted to map a touch into the list, so this tap checks that such a
    // list selects nothing.
    driver.tap({50, 30});
    list->setScale(1);
    EXPECT_TRUE(selections.empty());
    driver.step();
    for (const auto& triangles : renderer.getDrawn()) {
        // The clip must be present before the next line dereferences it.
        ASSERT_TRUE(triangles.clip);
        EXPECT_EQ(*triangles.clip, engine::Rect(100, 100, 100, 100));
    }
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    // With no entries left, −1 stands for no selection.
    EXPECT_EQ(list->getSelectedIndex(), -1);
}

TEST_F(ScrollListTest, MagneticCarouselsCentreEveryEntry) {
    // Entries 50 wide, 60 apart, in a view 200 wide: entry i is centred at offset 60·i − 75.
    ScrollList* list = makeList(ScrollList::Direction::Horizontal, {200, 80}, {50, 80}, 6);
    list->setMagneticCentring(true);
    list->scrollToItem(0, 0);
    // Entry 0 has its centre at 25 and the view at 100, so centring it takes an offset of −75,
    // below the 0 where an uncentred list stops. A duration of 0 takes effect without a frame.
    EXPECT_FLOAT_EQ(list->getScrollOffset(), -75);
    EXPECT_EQ(list->getIndexNearestToCenter(), 0);

    list->scrollToItem(3, 0.3f);
    driver.step();
    EXPECT_TRUE(list->isScrolling());
    // Runs a little longer than the 0.3 seconds asked for, so the movement is over: 60 · 3 − 75 =
    // 105.
    driver.runFor(0.4f);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 105);
    EXPECT_EQ(list->getIndexNearestToCenter(), 3);

    drag({200, 140}, {-70, 0}); // a slow drag about one entry on
    driver.runFor(3);
    EXPECT_FALSE(list->isScrolling());
    // Which entry the list settles on depends on the throw, so the test only demands that it rests
    // exactly centred on whichever is nearest.
    const int nearest = list->getIndexNearestToCenter();
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 60.0f * static_cast<float>(nearest) - 75);
}

TEST_F(ScrollListTest, ButtonsInsideEntriesHandTheTouchToAScrollingList) {
    ScrollList* list = makeList(ScrollList::Direction::Vertical, {100, 100}, {100, 40}, 5);
    std::vector<TouchPhase> phases;
    Button* button = Button::create("entry");
    // Anchored at its lower left corner, the button lies over the entry from the entry's own
    // corner, so the touches below meet both.
    button->setAnchorPoint({0, 0});
    button->addTouchEventListener([&](Button*, TouchPhase phase) { phases.push_back(phase); });
    list->getItem(1)->addChild(button);
    driver.step();

    driver.tap({150, 130});
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    // The button does not swallow the tap: the list still selects the entry beneath it.
    EXPECT_EQ(selections, (std::vector<std::string>{"started 1", "ended 1"}));

    phases.clear();
    selections.clear();
    drag({150, 130}, {0, 60});
    // Only the first and last phases are checked, since moves may be reported in between. The last
    // must be Cancelled, so that a scroll does not count as a press.
    EXPECT_EQ(phases.front(), TouchPhase::Began);
    EXPECT_EQ(phases.back(), TouchPhase::Cancelled);
    EXPECT_EQ(selections, (std::vector<std::string>{"started 1"}));
    EXPECT_NEAR(list->getScrollOffset(), 60, 1);
}
