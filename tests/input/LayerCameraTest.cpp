/*
 * Runs a LayerCamera over a real layer and checks where points of that layer land. The tests look
 * from both directions: onScreen goes through the layer's own transform, while pickScreen asks the
 * camera for the way back. Visibility rectangle, anchor, zoom and centre together give the layer's
 * scale and position.
 */
#include "input/LayerCamera.h"

#include "engine/core/HeadlessDriver.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vec2;

class LayerCameraTest : public ::testing::Test {
protected:
    void SetUp() override { layer = engine::Layer::create(); }

    // Where the camera shows a point of the layer.
    Vec2 onScreen(Vec2 point) const { return layer->convertToWorldSpace(point); }

    // Destroyed after the layer reference below, as members go in reverse order.
    engine::HeadlessDriver driver;
    engine::RefPtr<engine::Layer> layer;
};

TEST_F(LayerCameraTest, FitsTheBoardRectangleIntoTheVisibilityRectangle) {
    LayerCamera camera;
    camera.setLayer(layer.get());
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0, 0));
    camera.setVisibilityRect(Rect(0, 0, 640, 800));
    // The rectangle is 155 × 95 units, so the width allows a zoom of 640 / 155 ≈ 4.13 and the
    // height 800 / 95 ≈ 8.42; the smaller one fits both.
    camera.centerAndZoomForRect({-10, -10}, {145, 85});

    EXPECT_FLOAT_EQ(camera.getZoom(), 640.0f / 155);
    EXPECT_EQ(camera.getCenter(), Vec2(67.5f, 37.5f));
    EXPECT_FLOAT_EQ(layer->getScale(), 640.0f / 155);
    const Vec2 centre = onScreen({67.5f, 37.5f});
    EXPECT_NEAR(centre.x, 320, 1e-3);
    EXPECT_NEAR(centre.y, 400, 1e-3);
    // The tighter axis is the width: the board spans it exactly.
    EXPECT_NEAR(onScreen({-10, 0}).x, 0, 1e-3);
    EXPECT_NEAR(onScreen({145, 0}).x, 640, 1e-3);

    const Vec2 picked = camera.pickScreen({320, 400});
    EXPECT_NEAR(picked.x, 67.5f, 1e-3);
    EXPECT_NEAR(picked.y, 37.5f, 1e-3);
}

TEST_F(LayerCameraTest, AnOffsetVisibilityRectangleMovesTheAnchorWithIt) {
    LayerCamera camera(layer.get());
    camera.setVisibilityRect(Rect(0, 90, 640, 760));
    // The anchor is a fraction of the visibility rectangle: x = 0 + 0.5 × 640 = 320, y = 90 + 0 ×
    // 760 = 90.
    camera.setCenterAnchor({0.5f, 0});
    camera.setCenter({10, 20});
    const Vec2 shown = onScreen({10, 20});
    EXPECT_NEAR(shown.x, 320, 1e-3);
    EXPECT_NEAR(shown.y, 90, 1e-3);
}

TEST_F(LayerCameraTest, OnlyChangesMoveTheLayerButFittingAlwaysDoes) {
    LayerCamera camera(layer.get());
    camera.setVisibilityRect(Rect(0, 0, 640, 800));
    camera.centerAndZoomForRect({-10, -10}, {145, 85});
    // A position the camera did not choose serves as a marker: whatever applies the camera again
    // overwrites it.
    layer->setPosition(1, 2);
    camera.setVisibilityRect(Rect(0, 0, 640, 800));
    camera.setCenter({67.5f, 37.5f});
    camera.setZoom(640.0f / 155);
    EXPECT_EQ(layer->getPosition(), Vec2(1, 2)) << "equal values change nothing";
    // Fitting the same rectangle puts the layer back near (41.3, 245.2), since 320 - 67.5 × 4.129
    // ≈ 41.3.
    camera.centerAndZoomForRect({-10, -10}, {145, 85});
    EXPECT_NE(layer->getPosition(), Vec2(1, 2));
}

TEST_F(LayerCameraTest, TheLimitPinsTheCentreOfANarrowRectangleToItsMiddle) {
    LayerCamera camera(layer.get());
    camera.setVisibilityRect(Rect(0, 0, 640, 960));
    camera.setZoom(2); // the screen shows 320 × 480 layer units
    camera.setCenter({500, 1900});
    // Half the screen is 160 × 240 units, so the centre may run from 240 to 1760 in y, but in x
    // from 160 to 40, which is an empty range.
    camera.limitToRect({0, 0}, {200, 2000});
    ASSERT_TRUE(camera.isRectLimitEnabled());
    // x: the limit is narrower than the screen, so its middle; y: clamped to 2000 - 240.
    const Vec2 middle = camera.pickScreen({320, 480});
    EXPECT_NEAR(middle.x, 100, 1e-3);
    EXPECT_NEAR(middle.y, 1760, 1e-3);
    EXPECT_EQ(camera.getCenter(), Vec2(500, 1900)) << "the clamped centre is not stored";

    // The stored centre takes effect again without another setCenter.
    camera.removeRectLimitation();
    const Vec2 free = camera.pickScreen({320, 480});
    EXPECT_NEAR(free.x, 500, 1e-3);
    EXPECT_NEAR(free.y, 1900, 1e-3);
}

TEST_F(LayerCameraTest, VisibilityReachesTheMarginBeyondTheScreen) {
    LayerCamera camera(layer.get());
    camera.setVisibilityRect(Rect(0, 0, 640, 960));
    camera.setCenter({320, 480});
    // The default margin reaches 50 beyond the edges: -49 > -50 and 1009 < 960 + 50.
    EXPECT_TRUE(camera.isVisible({-49, 1009}));
    EXPECT_FALSE(camera.isVisible({-50, 480})) << "strictly inside";
    camera.setVisibilityMargin(0);
    EXPECT_FALSE(camera.isVisible({-1, 480}));
    EXPECT_TRUE(camera.isVisible({1, 959}));
}

TEST_F(LayerCameraTest, WithoutALayerTheSettersOnlyStoreTheirValues) {
    LayerCamera camera;
    camera.setVisibilityRect(Rect(10, 20, 300, 400));
    camera.setCenterAndZoom({5, 6}, 3);
    // The tighter axis gives 300 / 100 = 3, the zoom already set, so only the centre changes, from
    // (5, 6) to (50, 50).
    camera.centerAndZoomForRect({0, 0}, {100, 100});
    EXPECT_EQ(camera.getVisibilityRect(), Rect(10, 20, 300, 400));
    EXPECT_FLOAT_EQ(camera.getZoom(), 3);
    EXPECT_EQ(camera.getCenter(), Vec2(50, 50));
    // With no layer to map through, the point comes back as it went in.
    EXPECT_EQ(camera.pickScreen({7, 8}), Vec2(7, 8));
}

} // namespace
