/*
 * Draws frames of a few squares on a 64 × 64 offscreen output and asks the renderer whether it
 * found each one unchanged, meaning too close to the picture shown to need drawing. The comparison
 * is with the picture on the output, not with the frame before. Pixels read back confirm what the
 * output really holds. Later tests cover what can make a frame stale although its triangles are
 * the same: a texture drawn afresh, or a capture in between.
 */
#include "engine/core/RefPtr.h"
#include "engine/core/Transform.h"
#include "engine/media/QuadDrawing.h"
#include "engine/media/RenderDevice.h"
#include "engine/media/sdl/RenderDeviceBackend.h"

#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using engine::Color4B;
using engine::Rect;

namespace {

const Color4B red(255, 0, 0, 255);
const Color4B blue(0, 0, 255, 255);

// One square on a small output, one design unit a pixel.
struct Square {
    Rect area{10, 10, 20, 20};
    Color4B color = red;
    engine::TextureArea texels;
};

class UnchangedFrameTest : public ::testing::Test {
protected:
    UnchangedFrameTest() { device->setDesignArea({64, 64}); }

    // Draws a frame of the squares; true when the renderer found it unchanged.
    bool frameOf(const std::vector<Square>& squares, const engine::Texture* texture = nullptr) {
        renderer.beginFrame();
        for (const Square& square : squares) {
            engine::drawQuad(renderer, texture, engine::Transform::identity(), square.area,
                             square.texels, square.color, engine::BlendMode::Normal);
        }
        renderer.endFrame();
        // Asked after endFrame, when all the frame's squares have been handed over.
        return renderer.isFrameUnchanged();
    }

    // The output's pixel at column x, row y from the top.
    Color4B pixel(int x, int y) {
        // Rows count down while squares are placed upwards: the default square spans y 10 to 30,
        // which is rows 34 to 53, so row 40 lies inside it.
        const SDL_Rect one{x, y, 1, 1};
        Color4B read;
        SDL_RenderReadPixels(device->getBackend().getSdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32,
                             &read, 4);
        return read;
    }

    // Opaque blending replaces whatever the target held. A failed assertion leaves this helper
    // alone, and the calling test goes on.
    void fill(const engine::Texture& target, Color4B color) {
        ASSERT_TRUE(renderer.beginTarget(target));
        engine::drawQuad(renderer, nullptr, engine::Transform::identity(), Rect(0, 0, 64, 64), {},
                         color, engine::BlendMode::Opaque);
        renderer.endTarget();
    }

    // Declared before the renderer, which is a reference into this device's backend.
    std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::createOffscreen(64, 64);
    engine::SdlRenderer& renderer = device->getBackend().getRenderer();
};

TEST_F(UnchangedFrameTest, AFrameTheEyeCannotTellFromTheOneShownIsNotDrawn) {
    struct Case {
        std::string change;
        std::function<void(Square&)> apply;
        bool unchanged;
    };
    // The cases lie on both sides of the tolerance: 0.3 of a pixel or one shade of a channel
    // passes as unchanged, a whole pixel or two shades does not.
    const std::vector<Case> cases{
        {"nothing", [](Square&) {}, true},
        {"moved a third of a pixel", [](Square& s) { s.area.origin.x += 0.3f; }, true},
        {"moved a pixel", [](Square& s) { s.area.origin.x += 1; }, false},
        {"grown a pixel", [](Square& s) { s.area.size.height += 1; }, false},
        {"one shade greener", [](Square& s) { s.color.g = 1; }, true},
        {"two shades bluer", [](Square& s) { s.color.b = 2; }, false},
        {"more transparent", [](Square& s) { s.color.a = 200; }, false},
        {"other texels", [](Square& s) { s.texels.right = 0.99f; }, false},
    };
    for (const Case& c : cases) {
        frameOf({Square{}});
        ASSERT_TRUE(frameOf({Square{}})) << "the same frame again";
        Square changed;
        c.apply(changed);
        EXPECT_EQ(frameOf({changed}), c.unchanged) << c.change;
        // Makes the next case start from a frame drawn anew, whatever this case left on the
        // output.
        renderer.forgetShownFrame();
    }
}

TEST_F(UnchangedFrameTest, TheOutputKeepsThePictureShownAndSlowChangesAddUp) {
    ASSERT_FALSE(frameOf({Square{}}));
    EXPECT_TRUE(frameOf({Square{}}));
    EXPECT_EQ(pixel(20, 40), red) << "the picture stays when nothing was drawn";
    EXPECT_FALSE(frameOf({Square{}, Square{{40, 40, 4, 4}, blue, {}}})) << "a square more";
    EXPECT_EQ(pixel(42, 22), blue);

    // Differs from the two squares before it, so it is drawn and becomes the picture that the
    // drift is measured from.
    frameOf({Square{}});
    Square drifting;
    drifting.area.origin.x += 0.3f;
    EXPECT_TRUE(frameOf({drifting}));
    // Each step is just 0.3, but the skipped frame left the output as it was, so the distance is
    // now 0.6. Comparing with the previous frame would let a slow drift go unseen for ever.
    drifting.area.origin.x += 0.3f;
    EXPECT_FALSE(frameOf({drifting})) << "0.6 pixels from the picture shown";
}

TEST_F(UnchangedFrameTest, AFrameShowingAPictureDrawnAfreshIsDrawn) {
    const engine::RefPtr<engine::Texture> picture = renderer.createTarget(64, 64);
    ASSERT_TRUE(picture);
    // White leaves the texture's own colours as they are.
    const Square whole{{0, 0, 64, 64}, Color4B(255, 255, 255, 255), {}};
    fill(*picture, red);
    ASSERT_FALSE(frameOf({whole}, picture.get()));
    EXPECT_TRUE(frameOf({whole}, picture.get()));
    // Neither the texture nor the square changes, just the texture's contents, so comparing
    // triangles alone would miss it.
    fill(*picture, blue);
    EXPECT_FALSE(frameOf({whole}, picture.get()));
    EXPECT_EQ(pixel(5, 5), blue);
}

TEST_F(UnchangedFrameTest, APictureDrawnInAFrameAfterItWasShownTakesEffectInTheNextFrame) {
    const engine::RefPtr<engine::Texture> picture = renderer.createTarget(64, 64);
    ASSERT_TRUE(picture);
    fill(*picture, red);
    renderer.beginFrame();
    engine::drawQuad(renderer, picture.get(), engine::Transform::identity(), Rect(0, 0, 32, 64), {},
                     Color4B(255, 255, 255, 255), engine::BlendMode::Opaque);
    // Repaints the picture in the middle of the frame. The left half must already be drawn from
    // the red contents by then, or it would turn blue too; the right half, drawn after the fill,
    // shows blue within this same frame.
    fill(*picture, blue);
    engine::drawQuad(renderer, picture.get(), engine::Transform::identity(), Rect(32, 0, 32, 64),
                     {}, Color4B(255, 255, 255, 255), engine::BlendMode::Opaque);
    renderer.endFrame();
    EXPECT_FALSE(renderer.isFrameUnchanged());
    EXPECT_EQ(pixel(10, 10), red) << "drawn before the picture changed";
    EXPECT_EQ(pixel(50, 10), blue);
}

TEST_F(UnchangedFrameTest, ACaptureIsDrawnWholeAndTheOutputIsDrawnAgainAfterIt) {
    frameOf({Square{}});
    // The capture repeats the square already shown, yet it must be drawn in full to have any
    // pixels to return.
    const engine::FrameImage captured = device->captureFrame([&](engine::Renderer& drawing) {
        engine::drawQuad(drawing, nullptr, engine::Transform::identity(), Square{}.area, {}, red,
                         engine::BlendMode::Normal);
    });
    EXPECT_EQ(captured.at(20, 40), red) << "the same triangles as the output shows";
    // The same square was unchanged before the capture; after it the output counts as unknown and
    // is drawn again.
    EXPECT_FALSE(frameOf({Square{}}));
}

} // namespace
