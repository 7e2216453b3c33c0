/*
 * Tests a button from the outside. Touches go in through the driver; the results are read from the
 * reports its listener collects and from the triangles a recording renderer keeps. SetUp places
 * one button on a running scene and draws a frame. Reports and highlighting follow a touch at
 * once, but a change in the picture can be seen only after another step.
 */
#include "engine/media/widgets/Button.h"

#include "SolidFrames.h"
#include "engine/core/Director.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/RecordingRenderer.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using engine::Button;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// Holds copies of the sender's tag and name, and compares member by member, so a test can check a
// whole list of reports at once.
struct Report {
    int tag;
    std::string name;
    TouchPhase phase;
    bool operator==(const Report&) const = default;
};

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both pictures have the same size, so a change in the drawn width can come only from the
        // zoom or the content size, not from the swap of pictures.
        addSolidFrame("button normal", 100, 40, {200, 0, 0, 255});
        addSolidFrame("button pushed", 100, 40, {0, 200, 0, 255});
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        button = Button::create("button normal", "button pushed");
        button->setPosition(200, 300); // covers (150, 280)–(250, 320)
        button->setTag(7);
        button->setName("Play");
        button->addTouchEventListener([this](Button* sender, TouchPhase phase) {
            reports.push_back({sender->getTag(), sender->getName(), phase});
        });
        scene->addChild(button);
        driver.setRenderer(&renderer);
        driver.step();
    }

    // The width of what was drawn in the last frame, in design units.
    float drawnWidth() const {
        // The range starts inside out, so the first vertex sets both ends. If nothing was drawn,
        // high stays below low and the width is 0.
        float low = 1e9f;
        float high = -1e9f;
        for (const auto& triangles : renderer.getDrawn()) {
            for (const auto& vertex : triangles.vertices) {
                low = std::min(low, vertex.position.x);
                high = std::max(high, vertex.position.x);
            }
        }
        return high > low ? high - low : 0;
    }

    engine::HeadlessDriver driver;
    engine::RecordingRenderer renderer;
    engine::Scene* scene = nullptr;
    Button* button = nullptr;
    std::vector<Report> reports;
};

} // namespace

TEST_F(ButtonTest, ReportsEveryPhaseWithTheSender) {
    EXPECT_EQ(button->getContentSize(), engine::Size(100, 40));
    driver.touchBegan({160, 290});
    EXPECT_TRUE(button->isHighlighted());
    driver.touchMoved({170, 295});
    driver.touchEnded({170, 295});
    EXPECT_EQ(reports, (std::vector<Report>{{7, "Play", TouchPhase::Began},
                                            {7, "Play", TouchPhase::Moved},
                                            {7, "Play", TouchPhase::Ended}}));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTest, ReleasingElsewhereOrASystemCancelCancels) {
    driver.touchBegan({160, 290});
    driver.touchMoved({400, 290});
    // Leaving the button ends the highlight but not the touch: the button still hears the release.
    EXPECT_FALSE(button->isHighlighted());
    driver.touchEnded({400, 290});
    // Began, Moved and Cancelled: a release outside the button is not reported as Ended.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports.back().phase, TouchPhase::Cancelled);

    reports.clear();
    driver.touchBegan({160, 290});
    // The position of the release itself decides, so a finger that lifts elsewhere cancels even if
    // the last reported position was on the button.
    driver.touchEnded({400, 290}); // no move in between
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports.back().phase, TouchPhase::Cancelled);

    reports.clear();
    driver.touchBegan({160, 290});
    driver.touchCancelled({160, 290});
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports.back().phase, TouchPhase::Cancelled);
}

TEST_F(ButtonTest, IgnoresTouchesWhenDisabledHiddenScaledToNothingOrMissed) {
    // The button's left edge is at x 150, so this tap misses by 50.
    driver.tap({100, 290}); // beside it
    button->setEnabled(false);
    driver.tap({160, 290});
    button->setEnabled(true);
    // Hides the parent and not the button, so visibility has to be checked up the tree.
    scene->setVisible(false);
    driver.tap({160, 290});
    scene->setVisible(true);
    // As a window is at the start of its scale-in: drawn as nothing, touched nowhere.
    button->setScale(0);
    // (50, 20) is the button's centre in its own units and (200, 300) its place on the scene. With
    // a scale of 0, neither may count as a hit.
    driver.tap({50, 20});
    driver.tap({200, 300});
    EXPECT_TRUE(reports.empty());
}

TEST_F(ButtonTest, ShowsThePushedPictureAndZoomsWhilePressed) {
    button->setPressedActionEnabled(true);
    button->setZoomScale(0.1f);
    driver.step();
    EXPECT_FLOAT_EQ(drawnWidth(), 100);
    // White vertices leave the texture untinted, so the pressed look has to come from a different
    // texture.
    EXPECT_EQ(renderer.getDrawn()[0].vertices[0].color, engine::Color4B(255, 255, 255, 255));
    const engine::Texture* normal = renderer.getDrawn()[0].texture;

    driver.touchBegan({160, 290});
    // Six frames are 0.1 s, enough for the zoom to finish. A zoom scale of 0.1 adds a tenth, so
    // 100 becomes 110.
    driver.step(6); // the zoom takes 0.05 s
    EXPECT_NEAR(drawnWidth(), 110, 1e-3);
    EXPECT_NE(renderer.getDrawn()[0].texture, normal);

    driver.touchEnded({160, 290});
    driver.step(6);
    EXPECT_NEAR(drawnWidth(), 100, 1e-3);
    EXPECT_EQ(renderer.getDrawn()[0].texture, normal);
}

TEST_F(ButtonTest, NineSlicePicturesTakeTheContentSize) {
    button->setNineSliceEnabled(true);
    button->setContentSize({300, 60});
    driver.step();
    EXPECT_FLOAT_EQ(drawnWidth(), 300);
    // One drawn entry for each of the nine slices.
    EXPECT_EQ(renderer.getDrawn().size(), 9u);
    // The wider button spans x 50 to 350 around its centre at 200. The old one began at 150, so
    // this tap would have missed it; now it reports Began and Ended.
    driver.tap({60, 290}); // inside the new size
    EXPECT_EQ(reports.size(), 2u);
}
