/*
 * Draws with SDL's software renderer and reads pixels back, first for one hugely enlarged sprite,
 * then for the drawing cache. The cache keeps a picture of a drawing and renews it band by band
 * over several frames, showing the last complete picture meanwhile. Its tests change the fill
 * colour from frame to frame, so the colour of a band tells which frame drew it. The remaining
 * cases cover a renderer that wants fewer passes, a change of output size and a renderer that
 * offers no pictures.
 */
#include "engine/core/HeadlessDriver.h"
#include "engine/core/RecordingRenderer.h"
#include "engine/core/RefPtr.h"
#include "engine/media/DrawingCache.h"
#include "engine/media/QuadDrawing.h"
#include "engine/media/RenderDevice.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/sdl/RenderDeviceBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vector>

using engine::Color4B;
using engine::RefPtr;

namespace {

const Color4B red(255, 0, 0, 255);
const Color4B green(0, 255, 0, 255);
const Color4B blue(0, 0, 255, 255);

// A light scaled many times over the screen, from the far end of a wide sheet: the software
// renderer's texel arithmetic overflowed for triangles that large and painted stripes of the
// sheet's other pictures across the screen.
TEST(SoftwareDrawing, AHugeTurnedPictureShowsOnlyItsOwnTexels) {
    engine::HeadlessDriver driver;
    engine::RenderDevice& device = engine::RenderDevice::getCurrent();
    device.setDesignArea({640, 960});
    // The sheet is red but for columns 384 to 639, the green part that the sprite shows; a red
    // pixel on the screen therefore comes from outside the sprite's frame.
    std::vector<Color4B> sheet(640 * 64, red);
    for (int y = 0; y < 64; ++y) {
        for (int x = 384; x < 640; ++x) {
            sheet[static_cast<std::size_t>(y) * 640 + x] = green;
        }
    }
    const RefPtr<engine::Texture> texture = device.createTexture(640, 64, sheet);
    const RefPtr<engine::Sprite> light(engine::Sprite::createWithSpriteFrame(
        engine::SpriteFrame::create(texture.get(), engine::Rect(384, 0, 256, 64))));
    // 256 × 64 scaled by 10 and 40 is a square of 2560 units. Turned about the middle of the
    // screen it still covers the corners, some 577 units away, so all pixels must be green.
    light->setScale(10, 40);
    light->setRotation(30);
    light->setPosition(320, 480);

    const engine::FrameImage image = device.captureFrame([&](engine::Renderer& renderer) {
        light->visit(renderer, engine::Transform::identity(), Color4B());
    });
    // An empty image would have no wrong pixels and pass the count below, so the size is checked
    // first.
    ASSERT_EQ(image.width, 640);
    int wrong = 0;
    for (const Color4B& pixel : image.pixels) {
        wrong += pixel == green ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0) << "pixels not of the picture's own colour";
}

// The cache's picture of a full-screen fill in one colour, then another.
class DrawingCacheTest : public ::testing::Test {
protected:
    // One call is one frame for the cache, and the fill reaches just the bands drawn in that
    // frame.
    engine::FrameImage drawFrame(Color4B fill) {
        return device.captureFrame([&](engine::Renderer& renderer) {
            cache.draw(renderer, {640, 960}, [fill](engine::Renderer& target) {
                engine::drawQuad(target, nullptr, engine::Transform::identity(),
                                 engine::Rect(0, 0, 640, 960), {}, fill, engine::BlendMode::Normal);
            });
        });
    }

    // Members are initialised in this order, so the driver exists before the current device is
    // asked for.
    engine::HeadlessDriver driver;
    engine::RenderDevice& device = engine::RenderDevice::getCurrent();
    engine::DrawingCache cache{0.5f, 3, 1};
};

TEST_F(DrawingCacheTest, ShowsEachPictureOnceAllItsBandsAreDrawnOneAFrameFromTheTop) {
    device.setDesignArea({640, 960});
    const auto bands = [](const engine::FrameImage& image) {
        // One pixel from each of the three bands, which are 320 rows high: rows 100, 480 and 860.
        return std::vector<Color4B>{image.at(320, 100), image.at(320, 480), image.at(320, 860)};
    };
    using Bands = std::vector<Color4B>;
    EXPECT_EQ(bands(drawFrame(red)), (Bands{red, red, red})) << "the first picture at once";
    // Blue goes into the top band of the hidden picture, and the next two frames put green into
    // the middle and bottom ones. The third of these frames completes the picture and shows it,
    // hence blue, green, green.
    EXPECT_EQ(bands(drawFrame(blue)), (Bands{red, red, red}));
    EXPECT_EQ(bands(drawFrame(green)), (Bands{red, red, red}));
    EXPECT_EQ(bands(drawFrame(green)), (Bands{blue, green, green}));
    EXPECT_EQ(bands(drawFrame(red)), (Bands{blue, green, green})) << "and round again";
    EXPECT_EQ(bands(drawFrame(red)), (Bands{blue, green, green}));
    EXPECT_EQ(bands(drawFrame(red)), (Bands{red, red, red}));
}

// SDL's software renderer, drawing as a renderer that pays for every drawing into a target.
class PassPayingRenderer : public engine::SdlRenderer {
public:
    using SdlRenderer::SdlRenderer;
    // The drawing itself stays SDL's; just this answer differs, and the cache is expected to
    // gather its bands into fewer passes because of it.
    bool drawsTargetsInPasses() const override { return true; }
};

TEST_F(DrawingCacheTest,
       ARendererPayingForEachPassDrawsTheBandsInFewerPassesInTheFramesOfTheirLast) {
    device.setDesignArea({640, 960});
    engine::RenderDeviceBackend& backend = device.getBackend();
    PassPayingRenderer renderer(backend.getSdlRenderer(), backend.getLife());
    renderer.setMapping({640, 960}, backend.pixelWidth, backend.pixelHeight);
    engine::DrawingCache twoPasses{0.5f, 4, 2};
    int drawings = 0;
    const auto frame = [&](Color4B fill) {
        renderer.beginFrame();
        twoPasses.draw(renderer, {640, 960}, [&](engine::Renderer& target) {
            ++drawings;
            engine::drawQuad(target, nullptr, engine::Transform::identity(),
                             engine::Rect(0, 0, 640, 960), {}, fill, engine::BlendMode::Normal);
        });
        renderer.endFrame();
        std::vector<Color4B> bands;
        // Four bands of 240 rows, one pixel read from each.
        for (const int row : {100, 300, 500, 860}) {
            const SDL_Rect one{320, row, 1, 1};
            Color4B read;
            // RGBA32 stores the bytes in the order red, green, blue, alpha, as Color4B is read
            // here; 4 is the length in bytes of a row of one pixel.
            SDL_RenderReadPixels(backend.getSdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &read, 4);
            bands.push_back(read);
        }
        return bands;
    };
    using Bands = std::vector<Color4B>;
    EXPECT_EQ(frame(red), (Bands{red, red, red, red})) << "the first picture at once";
    // The top band falls due here but waits for the second, so both are drawn in the next frame's
    // green. The red of the fourth frame likewise never shows, as the bottom two wait for the
    // fifth frame's blue.
    EXPECT_EQ(frame(blue), (Bands{red, red, red, red}));
    EXPECT_EQ(drawings, 1) << "no pass before the frame of its last band";
    EXPECT_EQ(frame(green), (Bands{red, red, red, red}));
    EXPECT_EQ(drawings, 2) << "the top two bands in one pass";
    EXPECT_EQ(frame(red), (Bands{red, red, red, red}));
    EXPECT_EQ(frame(blue), (Bands{green, green, blue, blue})) << "the bottom two, and shown";
    EXPECT_EQ(drawings, 3);
}

TEST_F(DrawingCacheTest, AnotherOutputSizeDrawsThePictureWholeAgain) {
    device.setDesignArea({640, 960});
    drawFrame(red);
    // Leaves a round of bands unfinished, so the change of size comes with a half-renewed picture.
    drawFrame(red);
    const std::unique_ptr<engine::RenderDevice> smaller =
        engine::RenderDevice::createOffscreen(320, 480);
    smaller->setDesignArea({640, 960});
    const engine::FrameImage image = smaller->captureFrame([&](engine::Renderer& renderer) {
        cache.draw(renderer, {640, 960}, [](engine::Renderer& target) {
            engine::drawQuad(target, nullptr, engine::Transform::identity(),
                             engine::Rect(0, 0, 640, 960), {}, blue, engine::BlendMode::Normal);
        });
    });
    // Rows 50 and 430 lie in the first and the last third of 480 rows; both being blue in one
    // frame shows that no band was put off.
    EXPECT_EQ(image.at(160, 50), blue);
    EXPECT_EQ(image.at(160, 430), blue);
}

TEST_F(DrawingCacheTest, ARendererWithoutPicturesGetsTheDrawingItself) {
    engine::RecordingRenderer renderer;
    renderer.beginFrame();
    int drawn = 0;
    // The callback draws nothing, so anything recorded would be a quad added by the cache itself.
    cache.draw(renderer, {640, 960}, [&drawn](engine::Renderer&) { ++drawn; });
    renderer.endFrame();
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(renderer.getDrawn().empty()) << "no picture to show";
}

} // namespace
