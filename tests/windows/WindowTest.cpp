/*
 * Pins down how a window lays out its title bar, button row and content area, and how touches on
 * its buttons travel to the delegate. The layout tests build a fresh window, set its size, title
 * or captions, and compare the resulting rectangles with numbers worked out by hand. The touch
 * test also puts the window on the fixture's scene and steps the driver, since its touches are
 * aimed at world positions. Two helpers observe the window: a subclass counts layouts, and a
 * delegate keeps the reports in the order they came.
 */
#include "windows/Window.h"

#include "ScreenFixture.h"
#include "engine/core/RefPtr.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "engine/media/widgets/Button.h"
#include "windows/DialogWindow.h"
#include "windows/WindowDelegate.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::Size;
using engine::TouchPhase;
using engine::Vec2;

// A window that counts its layouts.
class CountingWindow : public Window {
public:
    static CountingWindow* create() { return engine::create<CountingWindow>(); }
    // Counts after the base has finished, so the number covers completed layouts. Tests should
    // compare differences rather than totals, which depend on how many layouts creation and set-up
    // happen to make.
    void updateGUI() override {
        Window::updateGUI();
        ++layouts;
    }
    int layouts = 0;
};

struct Report {
    Window* window;
    int index;
    TouchPhase kind;
    // Memberwise equality lets the touch test compare whole vectors, so the order and number of
    // reports are checked along with their values.
    bool operator==(const Report&) const = default;
};

class RecordingDelegate : public WindowDelegate {
public:
    void windowButtonClicked(Window* window, int index, TouchPhase kind) override {
        reports.push_back({window, index, kind});
    }
    std::vector<Report> reports;
};

using WindowTest = ScreenFixture;

// Entry i is child i of the row, so an index here can be compared with a button's tag. A child
// that is not a Button gives a null entry instead of being skipped. The pointers are borrowed.
std::vector<engine::Button*> buttonsOf(const Window& window) {
    std::vector<engine::Button*> buttons;
    for (engine::Node* child : window.getButtonRow()->getChildren()) {
        buttons.push_back(dynamic_cast<engine::Button*>(child));
    }
    return buttons;
}

TEST_F(WindowTest, ContentRectangleFollowsTheTitleAndTheButtonRow) {
    Window* window = Window::create();
    EXPECT_EQ(window->getSize(), Size(620, 480)) << "the screen width less 20 by half its height";

    struct Case {
        bool title;
        std::vector<std::string> captions;
        Rect content;
    };
    // A bare 400 by 300 window keeps 11 units clear on each side, which leaves 378 by 278. The
    // title takes 52 from the top, 278 - 52 = 226, and leaves the origin alone. The button row
    // takes 65 from the bottom and so lifts the origin from 11 to 76. With both, 278 - 52 - 65 =
    // 161.
    const Case cases[] = {
        {false, {}, {11, 11, 378, 278}},
        {true, {}, {11, 11, 378, 226}},
        {false, {"OK"}, {11, 76, 378, 213}},
        {true, {"No", "Yes"}, {11, 76, 378, 161}},
    };
    for (const Case& c : cases) {
        Window* w = Window::create();
        w->setSize({400, 300});
        w->setTitleVisible(c.title);
        w->setButtons(c.captions);
        EXPECT_EQ(w->getContentRect(), c.content) << c.title << " " << c.captions.size();
        EXPECT_EQ(w->getTitleBar()->isVisible(), c.title);
        EXPECT_EQ(w->getFrameSprite()->getContentSize(), Size(400, 300));
    }
}

TEST_F(WindowTest, TitleBarAndCaptionButtonsAreLaidOutAlongTheFrame) {
    Window* window = Window::create();
    window->setSize({400, 300});
    window->setTitle("Paused");
    window->setButtons({"Menu", "Restart", "Resume"});

    engine::NineSliceSprite* bar = window->getTitleBar();
    // The bar is 6 units in from the frame and 40 high, so its centre is at 300 - 6 - 20 = 274 and
    // its width is 400 - 12 = 388. The label sits at half of the bar's own size, 194 by 20, not at
    // a window position.
    EXPECT_EQ(bar->getPosition(), Vec2(200, 274));
    EXPECT_EQ(bar->getContentSize(), Size(388, 40));
    engine::Label* title = window->getTitleLabel();
    EXPECT_EQ(title->getString(), "Paused");
    EXPECT_EQ(title->getPosition(), Vec2(194, 20));
    EXPECT_FLOAT_EQ(title->getFontSize(), 32);
    EXPECT_EQ(title->getColor(), rgb(0, 0, 0));

    const auto buttons = buttonsOf(*window);
    ASSERT_EQ(buttons.size(), 3u);
    // Three buttons share what is left after 12 units of frame and four gaps of 5: 368 / 3 =
    // 122.67. Each left edge is the previous one plus a width and a gap, as in 17 + 122.67 + 5 =
    // 144.67.
    const float width = (400 - 12 - 5 * 4) / 3.0f;
    EXPECT_NEAR(width, 122.67f, 0.01f);
    const float lefts[] = {17, 144.67f, 272.33f};
    for (int i = 0; i < 3; ++i) {
        const engine::Button& button = *buttons[static_cast<std::size_t>(i)];
        EXPECT_EQ(button.getTag(), i);
        EXPECT_NEAR(button.getBoundingBox().getMinX(), lefts[i], 0.01f);
        // Buttons 60 high and centred on 41 span 11 to 71; 5 more units give the 76 at which the
        // content starts.
        EXPECT_FLOAT_EQ(button.getBoundingBox().getMidY(), 41);
        EXPECT_EQ(button.getContentSize(), Size(width, 60));
        EXPECT_TRUE(button.isNineSliceEnabled());
        EXPECT_FLOAT_EQ(button.getZoomScale(), 0.05f);
        // These two checks are fatal because the lines after them index the child and dereference
        // the cast.
        ASSERT_EQ(button.getChildrenCount(), 1u);
        const auto* caption = dynamic_cast<const engine::Label*>(button.getChildren()[0]);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getDimensions(), Size(width - 40, 40));
        EXPECT_EQ(caption->getPosition(), Vec2(width / 2, 30));
        EXPECT_EQ(caption->getOverflow(), engine::TextOverflow::ShrinkToFit);
    }
    EXPECT_EQ(dynamic_cast<const engine::Label*>(buttons[1]->getChildren()[0])->getString(),
              "Restart");
}

TEST_F(WindowTest, UnchangedValuesDoNotLayTheWindowOutAgain) {
    CountingWindow* window = CountingWindow::create();
    window->setSize({400, 300});
    window->setTitle("Exit game?");
    // Taken after the set-up, so only the repeated calls below can change the count.
    const int before = window->layouts;
    window->setSize({400, 300});
    window->setTitle("Exit game?");
    // The title is already showing here, so this too counts as unchanged.
    window->setTitleVisible(true);
    EXPECT_EQ(window->layouts, before);
    window->setTitleVisible(false);
    EXPECT_EQ(window->layouts, before + 1);
}

TEST_F(WindowTest, HidingTheButtonsKeepsTheContentRectangleUntilTheNextLayout) {
    Window* window = Window::create();
    window->setSize({400, 300});
    window->setButtons({"No", "Yes"});
    window->setButtonsVisible(false);
    EXPECT_FALSE(window->getButtonRow()->isVisible());
    // Hiding the row lays nothing out by itself: the origin stays at 76 until updateGUI gives the
    // row's 65 units back to the content.
    EXPECT_FLOAT_EQ(window->getContentRect().origin.y, 76);
    window->updateGUI();
    EXPECT_FLOAT_EQ(window->getContentRect().origin.y, 11);

    window->setButtons({});
    EXPECT_TRUE(buttonsOf(*window).empty());
    EXPECT_FLOAT_EQ(window->getContentRect().origin.y, 11);
}

TEST_F(WindowTest, EveryTouchPhaseOfAButtonReachesTheDelegateWithItsTag) {
    RecordingDelegate delegate;
    Window* window = Window::create();
    window->setSize({400, 300});
    window->setButtons({"No", "Yes"});
    window->setPosition(320, 480);
    scene->addChild(window);
    driver.step();

    // The window's centre is the panel's; "Yes" is the right button of the bottom row.
    const Vec2 yes =
        window->getButtonRow()->convertToWorldSpace(buttonsOf(*window)[1]->getPosition());
    // Two buttons of (400 - 12 - 15) / 2 = 186.5 units; the second starts at 17 + 186.5 + 5.
    EXPECT_NEAR(yes.x, 320 - 200 + 208.5f + 186.5f / 2, 0.01f);
    // The window's lower edge is at 480 - 150 = 330, and the row's centre line is 41 above it.
    EXPECT_NEAR(yes.y, 480 - 150 + 41, 0.01f);

    driver.tap(yes);
    EXPECT_TRUE(delegate.reports.empty()) << "no delegate, no report";

    window->setDelegate(&delegate);
    driver.touchBegan(yes);
    // Two units sideways stay well inside a button 186.5 wide, so this touch ends as Ended. The
    // second one leaves for the screen's corner: its move is still reported, but its release
    // arrives as Cancelled.
    driver.touchMoved(yes + Vec2(2, 0));
    driver.touchEnded(yes + Vec2(2, 0));
    driver.touchBegan(yes);
    driver.touchMoved({10, 10});
    driver.touchEnded({10, 10});
    const std::vector<Report> expected = {
        {window, 1, TouchPhase::Began}, {window, 1, TouchPhase::Moved},
        {window, 1, TouchPhase::Ended}, {window, 1, TouchPhase::Began},
        {window, 1, TouchPhase::Moved}, {window, 1, TouchPhase::Cancelled}};
    EXPECT_EQ(delegate.reports, expected);
}

TEST_F(WindowTest, DialogTextFillsTheContentRectangle) {
    DialogWindow* dialog = DialogWindow::create();
    dialog->setSize({500, 320});
    dialog->setTitle("Exit game?");
    dialog->setButtons({"No", "Yes"});
    dialog->setText("Your battle will be lost.");
    engine::Label* text = dialog->getTextLabel();
    EXPECT_EQ(text->getString(), "Your battle will be lost.");
    EXPECT_EQ(text->getParent(), dialog->getFrameSprite());
    const Rect& content = dialog->getContentRect();
    // The same margins as for a plain window: 500 - 22 = 478 wide and 320 - 22 - 52 - 65 = 181
    // high.
    EXPECT_EQ(content, Rect(11, 76, 478, 181));
    EXPECT_EQ(text->getPosition(), Vec2(content.getMidX(), content.getMidY()));
    EXPECT_EQ(text->getDimensions(), content.size);
    EXPECT_FLOAT_EQ(text->getFontSize(), 36);
    EXPECT_EQ(text->getColor(), rgb(255, 255, 255));
    EXPECT_EQ(text->getOverflow(), engine::TextOverflow::ShrinkToFit);
}

TEST_F(WindowTest, TintingTheWindowTintsEverythingOnIt) {
    Window* window = Window::create();
    window->setButtons({"OK"});
    window->setColor(rgb(200, 100, 50));
    const engine::Button* button = buttonsOf(*window)[0];
    // The colour is set on the window alone and must pass down through the row to the button, then
    // on to its caption.
    EXPECT_EQ(button->getDisplayedColor(), rgb(200, 100, 50));
    EXPECT_EQ(button->getChildren()[0]->getDisplayedColor(), rgb(200, 100, 50));
}

} // namespace
