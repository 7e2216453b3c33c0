/*
 * Checks the dimming layer behind windows: when it shows, how it fades and which touches it stops.
 * The layer counts its shows and hides, so several open windows share it and it fades out when the
 * last one closes. The fixture puts it above the screen and adds a listener below that claims
 * whatever touch gets through. Windows are opened and closed with openWindow() and closeWindow(),
 * and the fixture itself is their delegate, recording the clicked buttons.
 */
#include "windows/WindowBackground.h"

#include "ScreenFixture.h"
#include "engine/core/EventListener.h"
#include "engine/core/RefPtr.h"
#include "engine/media/widgets/Button.h"
#include "windows/Window.h"
#include "windows/WindowDelegate.h"
#include "windows/WindowOpening.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class WindowBackgroundTest : public ScreenFixture, public WindowDelegate {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        background = WindowBackground::create();
        // This depth is just under that of an opened window, which is expected at 10000, and above
        // the rest of the screen.
        scene->addChild(background, 9999);
        // Something on the screen below, that any touch reaching it would claim.
        auto* screenBelow = engine::TouchListener::create();
        screenBelow->onTouchBegan = [this](const engine::Touch&) {
            ++touchesBelow;
            return true;
        };
        scene->addEventListener(screenBelow);
        driver.step();
    }

    void windowButtonClicked(Window*, int index, engine::TouchPhase kind) override {
        // A click is recorded when the touch ends, so the other phases of the same tap do not add
        // entries.
        if (kind == engine::TouchPhase::Ended) {
            clicked.push_back(index);
        }
    }

    Window* openQuestion() {
        Window* window = Window::create();
        window->setSize({400, 300});
        window->setButtons({"No", "Yes"});
        // The window opens at the middle of the 640 × 960 screen.
        openWindow(*scene, *window, *background, this, {320, 480});
        return window;
    }

    WindowBackground* background = nullptr;
    int touchesBelow = 0;
    std::vector<int> clicked;
};

TEST_F(WindowBackgroundTest, CoversTheScreenAndStartsHiddenAndClear) {
    EXPECT_FALSE(background->isVisible());
    EXPECT_EQ(background->getOpacity(), 0);
    EXPECT_EQ(background->getPosition(), Vec2(320, 480));
    const engine::Rect covered = background->getBoundingBox();
    EXPECT_NEAR(covered.size.width, 640, 1e-3);
    EXPECT_NEAR(covered.size.height, 960, 1e-3);
    driver.tap({100, 100});
    EXPECT_EQ(touchesBelow, 1) << "hidden, it lets touches through";
}

TEST_F(WindowBackgroundTest, OneBackgroundStaysDimmedUntilTheLastOfTwoWindowsCloses) {
    Window* first = openQuestion();
    EXPECT_EQ(first->getLocalZOrder(), 10000);
    EXPECT_FLOAT_EQ(first->getScale(), 0);
    driver.runFor(0.1f);
    EXPECT_GT(first->getScale(), 0.5f);
    driver.runFor(0.1f);
    EXPECT_NEAR(first->getScale(), 1, 1e-4) << "scaled in over 0.2 s";
    EXPECT_TRUE(background->isVisible());
    // By now 0.6 s have passed since the opening, enough for the fade to its full opacity of 200.
    driver.runFor(0.4f);
    EXPECT_EQ(background->getOpacity(), 200);

    Window* second = openQuestion();
    EXPECT_EQ(background->getShowCount(), 2);
    driver.runFor(0.3f);

    // Closing takes the window off the scene, which could free it, so this reference keeps it
    // alive for the getParent() check.
    const engine::RefPtr<Window> heldFirst(first);
    closeWindow(*first, *background);
    driver.runFor(0.6f);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_TRUE(background->isVisible());
    EXPECT_EQ(background->getOpacity(), 200) << "the other window keeps the dimming";

    closeWindow(*second, *background);
    // Half-way through a fade of about 0.5 s, the opacity is near 100 of 200. The layer must stay
    // visible until the fade ends, or the dimming would vanish at a stroke.
    driver.runFor(0.25f);
    EXPECT_GT(background->getOpacity(), 50);
    EXPECT_LT(background->getOpacity(), 150);
    EXPECT_TRUE(background->isVisible());
    driver.runFor(0.3f);
    EXPECT_EQ(background->getOpacity(), 0);
    EXPECT_FALSE(background->isVisible());
    EXPECT_EQ(background->getShowCount(), 0);
}

TEST_F(WindowBackgroundTest, WhileShownOnlyTheWindowsButtonsHearTouches) {
    Window* window = openQuestion();
    driver.runFor(0.3f);
    // The first tap lands outside the window and the second on its panel. Neither may reach the
    // screen below.
    driver.tap({30, 30});
    driver.tap({320, 480}); // on the panel, between its buttons and title
    EXPECT_EQ(touchesBelow, 0);

    // The buttons stand in the order given to setButtons(), so child 1 is "Yes" and its click is
    // reported with index 1.
    const engine::Node* yes = window->getButtonRow()->getChildren()[1];
    // The button's position is relative to its row, so it is converted to screen coordinates
    // before the tap.
    driver.tap(window->getButtonRow()->convertToWorldSpace(yes->getPosition()));
    EXPECT_EQ(clicked, std::vector<int>{1});
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(WindowBackgroundTest, AHideWithoutAShowChangesNothing) {
    // With the count at 0, a hide must not start a fade either.
    background->hide();
    EXPECT_EQ(background->getShowCount(), 0);
    EXPECT_EQ(background->getNumberOfRunningActions(), 0u);
    background->show();
    background->hide();
    // The extra hide must not take the count to -1, since the next show would then bring it only
    // to 0.
    background->hide();
    EXPECT_EQ(background->getShowCount(), 0);
}

} // namespace
