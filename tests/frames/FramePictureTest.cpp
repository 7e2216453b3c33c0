#include "PuzzleSceneFixture.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/media/RenderDevice.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PuzzleScene.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Color4B;

// Sends everything straight to the output and has no pictures of its own, so that whatever
// keeps a picture from frame to frame draws itself afresh: the reference path.
class DirectRenderer : public engine::Renderer {
public:
    explicit DirectRenderer(engine::Renderer& output) : output(output) {}
    void beginFrame() override {}
    void endFrame() override {}
    void drawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices, engine::BlendMode blend) override {
        output.drawTriangles(texture, vertices, indices, blend);
    }

protected:
    void applyClipRect(const engine::Rect* rect) override {
        if (output.getClipRect() != nullptr) {
            output.popClipRect();
        }
        if (rect != nullptr) {
            output.pushClipRect(*rect);
        }
    }

private:
    engine::Renderer& output;
};

// The game's screens drawn with the software renderer as the game draws them (the backdrop
// kept in a picture of its own) and by the reference path, saved beside the test as
// <name>-game.png and <name>-reference.png.
class FramePictureTest : public PuzzleSceneTest {
protected:
    // Frames drawn as the game's window draws them, so that the backdrop shows a picture it
    // drew band by band.
    void playDrawn(int frames) {
        driver.setRenderer(&device.getRenderer());
        driver.step(frames);
        driver.setRenderer(nullptr);
    }

    engine::FrameImage draw(bool reference, const std::string& file) {
        engine::FrameImage image = device.captureFrame([reference](engine::Renderer& output) {
            DirectRenderer direct(output);
            engine::Renderer& renderer =
                reference ? static_cast<engine::Renderer&>(direct) : output;
            engine::Director::getInstance().getRunningScene()->visit(
                renderer, engine::Transform::identity(), Color4B());
        });
        EXPECT_TRUE(image.saveAsPng(file));
        return image;
    }

    // The largest difference, in any colour channel, between the means of the two pictures
    // over squares of 16 × 16 pixels: blind to single pixels sampled a little apart, not to
    // stripes, blotches, or anything missing or misplaced.
    static int largestSquareDifference(const engine::FrameImage& a, const engine::FrameImage& b) {
        if (a.width != b.width || a.height != b.height) {
            return 255;
        }
        constexpr int side = 16;
        int largest = 0;
        for (int top = 0; top + side <= a.height; top += side) {
            for (int left = 0; left + side <= a.width; left += side) {
                int sums[2][3] = {};
                for (int y = top; y < top + side; ++y) {
                    for (int x = left; x < left + side; ++x) {
                        for (int image = 0; image < 2; ++image) {
                            const Color4B c = (image == 0 ? a : b).at(x, y);
                            sums[image][0] += c.r;
                            sums[image][1] += c.g;
                            sums[image][2] += c.b;
                        }
                    }
                }
                for (int channel = 0; channel < 3; ++channel) {
                    largest = std::max(largest, std::abs(sums[0][channel] - sums[1][channel]) /
                                                    (side * side));
                }
            }
        }
        return largest;
    }

    void expectLikeTheReference(const std::string& name) {
        const engine::FrameImage game = draw(false, name + "-game.png");
        const engine::FrameImage reference = draw(true, name + "-reference.png");
        ASSERT_EQ(game.width, 640);
        EXPECT_LE(largestSquareDifference(game, reference), tolerance);
    }

    static constexpr int tolerance = 3;
    engine::RenderDevice& device = engine::RenderDevice::getCurrent();
};

TEST_F(FramePictureTest, TheMainMenuLooksAsTheReferenceDrawsIt) {
    device.setDesignArea(engine::Director::getInstance().getVisibleSize());
    engine::Director::getInstance().pushScene(MainMenuScene::createScene());
    driver.runFor(5); // the light turned and brightened, the circles drifted
    playDrawn(8);
    expectLikeTheReference("main-menu");
}

TEST_F(FramePictureTest, APuzzleInTheMiddleOfAChainLooksAsTheReferenceDrawsIt) {
    device.setDesignArea(engine::Director::getInstance().getVisibleSize());
    TestLevel sweep{{7, 9}, {}, {{3, 4}}};
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 9; ++y) {
            sweep.cells.push_back({{x, y}, 'N', (x + y) % 2 + 1});
        }
    }
    sweep.cells[3 * 9 + 4].life = 1;
    packs.writePack(0, sweep);
    PuzzleScene& screen = openLevel(0, 0);
    driver.runFor(2);
    ASSERT_TRUE(screen.applyTapAt({3, 4}));
    driver.step(40);
    ASSERT_FALSE(screen.getGrid()->isFinished()) << "still in the middle of the chain";
    playDrawn(8);
    expectLikeTheReference("puzzle-chain");
}

} // namespace
