/*
 * Checks how the background looks and moves by running simulated time through the driver and
 * reading the sprites' properties in between. Sprites are found by the image frame they show, so
 * the tests depend on the frame names and not on the order of the children. Each test starts with
 * a newly created layer that has already run one step.
 */
#include "scenes/BackgroundLayer.h"

#include "ScreenFixture.h"
#include "engine/media/nodes/Sprite.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class BackgroundLayerTest : public ScreenFixture {
protected:
    // The base SetUp has to run first, because the scene and driver used here come from that
    // fixture. The order of -100 puts the layer behind siblings with a higher one.
    void SetUp() override {
        ScreenFixture::SetUp();
        background = BackgroundLayer::create();
        scene->addChild(background, -100);
        driver.step();
    }

    // Gathers the three sizes into one list, small ones first. The pointers are borrowed from the
    // layer's children and are good for as long as those sprites live.
    std::vector<engine::Sprite*> circles() const {
        std::vector<engine::Sprite*> found;
        for (const char* frame : {"circles_small.png", "circles_medium.png", "circles_large.png"}) {
            const auto some = spritesShowing(*background, frame);
            found.insert(found.end(), some.begin(), some.end());
        }
        return found;
    }

    BackgroundLayer* background = nullptr;
};

TEST_F(BackgroundLayerTest, ADarkBlueScreenUnderAVignetteAndATurningLight) {
    EXPECT_EQ(background->getColor(), rgb(0, 0, 30));
    EXPECT_EQ(background->getOpacity(), 255);
    EXPECT_EQ(background->getContentSize(), engine::Size(640, 960));

    const auto vignette = spritesShowing(*background, "background.png");
    ASSERT_EQ(vignette.size(), 1u);
    EXPECT_EQ(vignette[0]->getColor(), rgb(0, 0, 0));
    EXPECT_EQ(vignette[0]->getLocalZOrder(), 0);
    // The bounding box takes the sprite's scale into account, so this holds the vignette to the
    // whole 640 by 960 screen whatever the size of its image.
    const engine::Rect covered = vignette[0]->getBoundingBox();
    EXPECT_NEAR(covered.getMinX(), 0, 1e-3);
    EXPECT_NEAR(covered.getMaxX(), 640, 1e-3);
    EXPECT_NEAR(covered.getMinY(), 0, 1e-3);
    EXPECT_NEAR(covered.getMaxY(), 960, 1e-3);

    const auto light = spritesShowing(*background, "light.png");
    ASSERT_EQ(light.size(), 1u);
    EXPECT_FLOAT_EQ(light[0]->getScale(), 8);
    EXPECT_EQ(light[0]->getPosition(), Vec2(320, 480));
    EXPECT_EQ(light[0]->getOpacity(), 5);
    driver.runFor(10);
    // Ten seconds of a 120 s turn are 360 * 10 / 120 = 30 degrees. The opacity is then half way
    // from 5 to 20, at 12.5, and it is there again at 30 s, half way back down.
    EXPECT_NEAR(light[0]->getRotation(), 30, 0.1) << "a full turn every 120 s";
    EXPECT_NEAR(light[0]->getOpacity(), 12, 1) << "on its way to 20 over 20 s";
    driver.runFor(20);
    EXPECT_NEAR(light[0]->getOpacity(), 12, 1) << "and back to 5";
}

TEST_F(BackgroundLayerTest, TwentyFourCirclesDriftTurnAndPulseWithinTheirRanges) {
    const auto all = circles();
    ASSERT_EQ(all.size(), 24u);
    EXPECT_EQ(spritesShowing(*background, "circles_small.png").size(), 8u);
    EXPECT_EQ(spritesShowing(*background, "circles_large.png").size(), 8u);
    for (const engine::Sprite* circle : all) {
        EXPECT_EQ(circle->getBlendMode(), engine::BlendMode::Additive);
        EXPECT_EQ(circle->getOpacity(), 50);
        EXPECT_EQ(circle->getLocalZOrder(), 1);
        EXPECT_GE(circle->getScale(), 1.5f);
        EXPECT_LE(circle->getScale(), 1.6995f);
        EXPECT_EQ(circle->getNumberOfRunningActions(), 3u);
    }
    std::vector<Vec2> starts;
    for (const engine::Sprite* circle : all) {
        starts.push_back(circle->getPosition());
    }
    // Two minutes take in every fade and the longest drift; sample the pulse all along.
    for (int second = 0; second < 150; ++second) {
        driver.runFor(1);
        for (const engine::Sprite* circle : all) {
            EXPECT_GE(circle->getOpacity(), 20);
            EXPECT_LE(circle->getOpacity(), 109);
        }
    }
    std::vector<Vec2> settled;
    for (const engine::Sprite* circle : all) {
        const Vec2 at = circle->getPosition();
        EXPECT_GE(at.x, 0);
        // The upper bounds are exclusive. They hold the circle's position, not its whole picture,
        // so a circle may still overhang the edge.
        EXPECT_LT(at.x, 640);
        EXPECT_GE(at.y, 0);
        EXPECT_LT(at.y, 960);
        settled.push_back(at);
    }
    EXPECT_NE(settled, starts) << "they drift";
    driver.runFor(30);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->getPosition(), settled[i]) << "and then stay";
    }
}

TEST_F(BackgroundLayerTest, ChangingToTheCurrentColourDoesNothingAndRepeatsDoNotRestart) {
    background->changeColor(rgb(0, 0, 30), 1);
    EXPECT_EQ(background->getNumberOfRunningActions(), 0u);

    background->changeColor(rgb(67, 0, 110), 1);
    driver.runFor(0.5f);
    // Asks for the same colour again on every frame, as a caller that does not remember its last
    // request would. These 15 frames fill the quarter second between the two runs. Had each call
    // restarted the fade, the last one would be only a quarter done when the colour is read.
    for (int frame = 0; frame < 15; ++frame) {
        background->changeColor(rgb(67, 0, 110), 1);
        driver.step();
    }
    driver.runFor(0.25f);
    EXPECT_EQ(background->getColor(), rgb(67, 0, 110)) << "done after one second all told";
    EXPECT_EQ(background->getRequestedColor(), rgb(67, 0, 110));

    background->changeColor(rgb(0, 0, 30), 2);
    driver.runFor(1);
    // Half of the 2 s fade from (67, 0, 110) to (0, 0, 30) gives red 33.5 and blue 70.
    const engine::Color3B halfWay = background->getColor();
    EXPECT_NEAR(halfWay.r, 33, 2);
    EXPECT_NEAR(halfWay.b, 70, 2);
}

} // namespace
