/*
 * Draws a plain sprite and a partly swept ring from the same frame into one image, then checks a
 * pixel of each. The sprite is there to show that a ring whose geometry goes wrong does not spoil
 * its neighbours.
 */
#include "engine/core/HeadlessDriver.h"
#include "engine/core/RefPtr.h"
#include "engine/media/RenderDevice.h"
#include "engine/media/nodes/RadialProgress.h"
#include "engine/media/nodes/Sprite.h"

#include <gtest/gtest.h>
#include <vector>

using engine::Color4B;
using engine::RefPtr;
using engine::Vec2;

namespace {

// A whole picture drawn as a ring sweeps to its very edges, where rounding can put the end of
// the sweep a hair outside the picture. These percentages do so for a 37 × 53 picture.
TEST(RingDrawing, DrawsAtEveryPercentageAndSoDoesWhatIsDrawnWithIt) {
    // The driver comes first, before the current render device is asked for.
    engine::HeadlessDriver driver;
    engine::RenderDevice& device = engine::RenderDevice::getCurrent();
    device.setDesignArea({640, 960});
    const Color4B green(0, 255, 0, 255);
    const std::vector<Color4B> pixels(37 * 53, green);
    const RefPtr<engine::Texture> texture = device.createTexture(37, 53, pixels);
    engine::SpriteFrame* frame =
        engine::SpriteFrame::create(texture.get(), engine::Rect(0, 0, 37, 53));

    // From the centre, the picture's left corners lie at about 214.9° and 325.1° clockwise from
    // twelve. These values end the sweep at about 215.0° and 325.0°, right beside them.
    for (const float percentage : {59.72f, 90.28f}) {
        SCOPED_TRACE(percentage);
        const RefPtr<engine::Sprite> tile(engine::Sprite::createWithSpriteFrame(frame));
        tile->setPosition(60, 100);
        const RefPtr<engine::RadialProgress> ring(
            engine::RadialProgress::createWithSpriteFrame(frame));
        ring->setPosition(200, 100);
        ring->setPercentage(percentage);
        const engine::FrameImage image = device.captureFrame([&](engine::Renderer& renderer) {
            tile->visit(renderer, engine::Transform::identity(), Color4B());
            ring->visit(renderer, engine::Transform::identity(), Color4B());
        });
        auto at = [&image](Vec2 design) {
            // Rows count downwards, so y 100 is read from row 860.
            return image.at(static_cast<int>(design.x), static_cast<int>(960 - design.y));
        };
        EXPECT_EQ(at({60, 100}), green) << "the tile drawn with the ring";
        EXPECT_EQ(at({212, 100}), green) << "three o'clock, swept";
        // This point is 10 left of and 15 above the centre, at about 326.3°: just past the end of
        // the larger sweep.
        EXPECT_EQ(at({190, 115}), Color4B(0, 0, 0, 255)) << "half past ten, not swept";
    }
}

} // namespace
