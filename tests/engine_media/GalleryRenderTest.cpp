/*
 * Draws the whole gallery scene once per test into an image and judges it by probing single
 * pixels. The fixture writes the gallery's files to a scratch folder, runs the scene, holds a
 * button down and captures the frame. The tests then read that image through one set of helpers,
 * which take points in design units with y pointing up. Label tests also ask the live scene for
 * its boxes and compare them with the pixels found inside.
 */
#include "ScratchDirectory.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/gallery/GalleryPictures.h"
#include "engine/gallery/GalleryScene.h"
#include "engine/media/DesktopWindow.h"
#include "engine/media/RenderDevice.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>

using engine::Color4B;
using engine::Rect;
using engine::Vec2;
namespace colors = engine::gallery::colors;

namespace {

// Compares channel by channel and ignores alpha. The tolerance leaves room for blending and
// rounding: 200 against 212 passes, 200 against 213 does not.
bool near(Color4B a, Color4B b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string describe(Color4B c) {
    std::string text = "(";
    for (const int channel : {c.r, c.g, c.b}) {
        text += std::to_string(channel);
        text += channel == c.b ? ")" : ", ";
    }
    return text;
}

// The gallery drawn headless into 640 × 960 pixels, one pixel a design unit, with the middle
// button held down.
class GalleryRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = scratchDirectory();
        // The files must exist and the search path must point at them before the frames and the
        // font below are loaded, since both are asked for by bare name.
        ASSERT_TRUE(engine::gallery::writeGalleryAssets(folder.string()));
        engine::FileUtils::getInstance().setSearchPaths({folder.string()});
        engine::RenderDevice& device = engine::RenderDevice::getCurrent();
        device.setDesignArea(engine::Director::getInstance().getVisibleSize());
        ASSERT_TRUE(
            engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("gallery.plist"));
        scene = engine::gallery::GalleryScene::create("gallery-font.fnt");
        engine::Director::getInstance().runWithScene(scene);
        driver.step(2);
        // The point is given in the button's own space and converted, because touches arrive in
        // world coordinates. No touchEnded follows, so the button is still pushed when the frame
        // is captured.
        driver.touchBegan(scene->pressButton->convertToWorldSpace({85, 30}));
        driver.step(6);
        image = device.captureFrame([this](engine::Renderer& renderer) {
            scene->visit(renderer, engine::Transform::identity(), Color4B());
        });
        // The helpers turn design points straight into pixel indexes, which holds only for an
        // image of exactly this size.
        ASSERT_EQ(image.width, 640);
        ASSERT_EQ(image.height, 960);
        // Left in the working directory for a look, under the test's own name: the cases run
        // side by side.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        image.saveAsPng("gallery-render-" + std::string(test->name()) + ".png");
    }

    void TearDown() override {
        // FileUtils is shared by the whole process, so its path is reset before the folder it
        // names is deleted.
        engine::FileUtils::getInstance().setSearchPaths({});
        std::filesystem::remove_all(folder);
    }

    // Flips y, since image rows count downwards: y 890 becomes row 70. A y of 0 would give row
    // 960, one past the last, so points must lie above 0 and at most at 960.
    Color4B at(Vec2 point) const {
        return image.at(static_cast<int>(std::floor(point.x)),
                        static_cast<int>(std::floor(960 - point.y)));
    }

    void expectColor(Vec2 point, Color4B expected, const char* what) const {
        EXPECT_TRUE(near(at(point), expected))
            << what << " at " << point.x << ", " << point.y << ": " << describe(at(point))
            << " instead of " << describe(expected);
    }

    void expectBackground(Vec2 point, const char* what) const {
        expectColor(point, colors::background, what);
    }

    // Uses a tolerance of 6 instead of 12, so that a faint drawing still counts as different from
    // the backdrop.
    void expectDrawn(Vec2 point, const char* what) const {
        EXPECT_FALSE(near(at(point), colors::background, 6))
            << what << " at " << point.x << ", " << point.y << " shows the background";
    }

    // The box around the bright (text) pixels inside the rectangle.
    Rect textBounds(const Rect& box) const {
        // The box starts inside out, so the first bright pixel sets all four sides.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        // Samples at pixel centres, half a unit in from the box's edge, so each step reads a new
        // pixel.
        for (float y = box.getMinY() + 0.5f; y < box.getMaxY(); ++y) {
            for (float x = box.getMinX() + 0.5f; x < box.getMaxX(); ++x) {
                const Color4B c = at({x, y});
                // The sum of the channels can reach 765; a limit of 500 keeps near-white text and
                // leaves out darker pixels such as soft glyph edges.
                if (c.r + c.g + c.b > 500) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    bottom = std::min(bottom, y);
                    top = std::max(top, y);
                }
            }
        }
        // No bright pixel was found: the sides are still inside out, and an empty rectangle is
        // returned.
        if (right < left) {
            return {};
        }
        // Widens the box from pixel centres to pixel edges: centres from 10.5 to 19.5 give a left
        // side of 10 and a width of 10.
        return {left - 0.5f, bottom - 0.5f, right - left + 1, top - bottom + 1};
    }

    // Only the corner is converted; the size stays in the node's own units, so the box is right
    // only for nodes that are neither scaled nor turned in the world.
    static Rect worldBox(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const Vec2 corner = node->convertToWorldSpace({0, 0});
        return {corner, size};
    }

    std::filesystem::path folder;
    // Being a member, the driver is constructed before SetUp asks for the current render device.
    engine::HeadlessDriver driver;
    engine::gallery::GalleryScene* scene = nullptr;
    engine::FrameImage image;
};

} // namespace

TEST_F(GalleryRenderTest, SpritesTurnClockwiseAboutTheirAnchorAndGlowsAdd) {
    expectBackground({10, 950}, "the backdrop");
    expectColor({60, 890}, colors::tile, "the plain tile");
    expectBackground({90, 890}, "beside the plain tile");
    // The tile turned 30° clockwise at scale 1.5 (72 units a side) about (160, 890).
    expectDrawn({160 + 41, 890 + 11}, "near the turned tile's corner");
    // Seen from the turned tile, this point lies about (12, 45) from its centre, beyond the half
    // side of 36. An unturned tile would cover it.
    expectBackground({160 + 33, 890 + 33}, "where the unturned corner would be");
    // The bar's pivot is the middle of its left edge: it reaches right of (540, 890) only.
    const float turn = 30 * std::numbers::pi_v<float> / 180;
    // With y pointing up, adding the sine puts this probe up and to the right, at about (618,
    // 935). The next one mirrors it through the pivot at a third of the distance.
    expectDrawn({540 + 90 * std::cos(turn), 890 + 90 * std::sin(turn)}, "the bar's far end");
    expectBackground({540 - 30 * std::cos(turn), 890 - 30 * std::sin(turn)}, "behind the pivot");

    const Color4B orange = at({410, 890});
    const Color4B blue = at({460, 890});
    // Halfway between the two centres, red and blue must both stand out from the backdrop, which
    // shows that neither glow hides the other.
    const Color4B between = at({435, 890});
    EXPECT_GT(orange.r, 200);
    EXPECT_GT(blue.b, 200);
    EXPECT_GT(between.r, colors::background.r + 20) << "the orange glow adds in between";
    EXPECT_GT(between.b, colors::background.b + 20) << "the blue glow adds in between";
}

TEST_F(GalleryRenderTest, NineSlicePanelsKeepTheirBorders) {
    // Middle and edge are probed on panels of different sizes: the border colour must stay at the
    // rim while the inside colour fills the rest.
    expectColor({70, 765}, colors::panelInside, "the wide panel's middle");
    expectColor({24, 765}, colors::panelBorder, "the wide panel's left edge");
    expectColor({170, 807}, colors::panelBorder, "the wide panel's top edge");
    expectBackground({17, 765}, "left of the wide panel");
    expectColor({420, 765}, colors::panelInside, "the small panel's middle");
    expectColor({470, 787}, colors::panelBorder, "the small panel's top edge");
}

TEST_F(GalleryRenderTest, LabelsSitWhereTheirAlignmentPutsThem) {
    // The test relies on the order of scene->labels: left top, centred, right bottom, shrunk to
    // fit, and resized in height.
    const Rect leftTop = worldBox(scene->labels[0]);
    const Rect text0 = textBounds(leftTop);
    EXPECT_LT(text0.getMinX() - leftTop.getMinX(), 2);
    EXPECT_LT(leftTop.getMaxY() - text0.getMaxY(), 6);

    const Rect centred = worldBox(scene->labels[1]);
    const Rect text1 = textBounds(centred);
    EXPECT_NEAR(text1.getMidX(), centred.getMidX(), 4);
    EXPECT_NEAR(text1.getMidY(), centred.getMidY(), 4);
    EXPECT_EQ(scene->labels[1]->getStringNumLines(), 2);
    // Bright pixels taller than one line height show that both lines were really drawn, not merely
    // counted.
    EXPECT_GT(text1.size.height, scene->labels[1]->getLineHeight());

    const Rect rightBottom = worldBox(scene->labels[2]);
    const Rect text2 = textBounds(rightBottom);
    EXPECT_LT(rightBottom.getMaxX() - text2.getMaxX(), 4);
    EXPECT_LT(text2.getMinY() - rightBottom.getMinY(), 4);

    const Rect shrunk = worldBox(scene->labels[3]);
    const Rect text3 = textBounds(shrunk);
    EXPECT_LT(scene->labels[3]->getTextScale(), 1);
    EXPECT_GE(text3.getMinY(), shrunk.getMinY());
    EXPECT_LE(text3.getMaxY(), shrunk.getMaxY());
    // Guards against shrinking too far: the text must still fill more than four fifths of the
    // box's width.
    EXPECT_GT(text3.size.width, shrunk.size.width * 0.8f);

    const engine::Label* resized = scene->labels[4];
    EXPECT_GE(resized->getStringNumLines(), 2);
    // The box's height must follow the wrapped text exactly, a whole number of line heights.
    EXPECT_FLOAT_EQ(resized->getContentSize().height,
                    static_cast<float>(resized->getStringNumLines()) * resized->getLineHeight());
    const Rect box = worldBox(resized);
    EXPECT_FLOAT_EQ(box.getMaxY(), 450); // it hangs from its top edge
    EXPECT_GT(textBounds(box).size.height, resized->getLineHeight());
}

TEST_F(GalleryRenderTest, ButtonsShowTheirState) {
    expectColor({50, 510}, colors::buttonNormal, "the normal button");
    expectColor({250, 510}, colors::buttonPushed, "the pushed button");
    // Zoomed by 5 %, its slices meet at fractions of a pixel without a seam between them.
    for (float x = 242; x <= 398; ++x) {
        expectColor({x, 495}, colors::buttonPushed, "across the pushed button");
    }
    // Mixes the picture over the backdrop at an opacity of 110 out of 255: 255 over 0 gives 110,
    // and 0 over 255 gives 145. The arithmetic is done in int, so a picture darker than the
    // backdrop works too.
    const auto dim = [](std::uint8_t picture, std::uint8_t backdrop) {
        return static_cast<std::uint8_t>(backdrop + (picture - backdrop) * 110 / 255);
    };
    expectColor({450, 510},
                {dim(colors::buttonNormal.r, colors::background.r),
                 dim(colors::buttonNormal.g, colors::background.g),
                 dim(colors::buttonNormal.b, colors::background.b), 255},
                "the disabled button, faded");
}

TEST_F(GalleryRenderTest, RadialProgressSweepsClockwiseFromTwelve) {
    // Probes on the ring, in the middle of each quarter, clockwise from twelve o'clock.
    const float r = 30 / std::numbers::sqrt2_v<float>;
    const std::array<Vec2, 4> quarters{{{r, r}, {r, -r}, {-r, -r}, {-r, r}}};
    for (int ring = 0; ring < 4; ++ring) {
        const Vec2 centre(70 + 100 * static_cast<float>(ring), 400);
        for (int quarter = 0; quarter < 4; ++quarter) {
            const std::string what = "ring at " + std::to_string(25 * (ring + 1)) + "%, quarter " +
                                     std::to_string(quarter + 1);
            // Ring 0 stands at 25% and ring 3 at 100%, so a ring shows the quarters up to its own
            // index: ring 1, at 50%, has quarters 0 and 1 filled and the other two empty.
            if (quarter <= ring) {
                expectColor(centre + quarters[quarter], colors::ring, what.c_str());
            } else {
                expectBackground(centre + quarters[quarter], what.c_str());
            }
        }
    }
}

TEST_F(GalleryRenderTest, ListsShowTheirEntriesOnlyInsideThemselves) {
    expectColor({260, 320}, colors::entry, "the vertical list's first entry");
    // This probe and the next lie 8 units apart on one entry, on either side of the list's bottom
    // edge, so the difference between them comes from clipping.
    expectColor({260, 44}, colors::entry, "an entry at the list's bottom edge");
    expectBackground({260, 36}, "the same entry below the list");

    // The carousel centres its first entry: nothing to its left, and the third entry is cut
    // at the list's right edge.
    expectColor({475, 295}, {240, 140, 19, 255}, "the first carousel tile, tinted");
    expectBackground({350, 295}, "left of the first carousel entry");
    expectDrawn({615, 295}, "the third carousel tile inside the list");
    expectBackground({625, 295}, "the third carousel tile past the list's edge");
}

TEST_F(GalleryRenderTest, TheDrawingNodeDrawsItsShapes) {
    expectColor({380, 80}, {255, 64, 64, 255}, "the filled rectangle");
    expectColor({440, 80}, {255, 255, 0, 255}, "the outline's left edge");
    // Only the border may be painted: the middle of the outline must show the backdrop.
    expectBackground({480, 80}, "inside the outline");
    expectColor({575, 80}, {77, 204, 255, 255}, "the dot");
}

TEST_F(GalleryRenderTest, CapturesTheRunningSceneIntoAPictureFile) {
    const std::string path = (folder / "capture.png").string();
    // Unlike the fixture's own capture, this one is given no scene and has to find the running
    // one.
    ASSERT_TRUE(engine::captureScreen(path));
    const std::vector<unsigned char> bytes =
        engine::FileUtils::getInstance().readWhole(path, engine::TextureCache::largestPictureFile);
    // Decoding the file again proves that it is a readable picture, not just that something was
    // written.
    const engine::RefPtr<engine::Texture> picture =
        engine::RenderDevice::getCurrent().createTexture(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getPixelSize(), engine::Size(640, 960));
    // The folder "missing" does not exist, so the file cannot be written and the call must report
    // failure.
    EXPECT_FALSE(engine::captureScreen((folder / "missing" / "capture.png").string()));
}
