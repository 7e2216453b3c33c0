/*
 * Draws whole screens with the software renderer, saves them as pictures and probes a few pixels
 * to show that the right things are there. The tests bring a screen to the wanted state, let the
 * animations run out, then call draw() and compare colour channels at chosen points. Colours are
 * tested by which channel leads and by rough brightness, not by exact values. Scene points have y
 * growing upwards and picture rows count downwards, so each converted point becomes 960 - y.
 */
#include "PuzzleSceneFixture.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/media/RenderDevice.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "scenes/PuzzleScene.h"
#include "views/GridView.h"
#include "windows/HintWindow.h"
#include "windows/PuzzleLostWindow.h"
#include "windows/PuzzleWinWindow.h"

#include <gtest/gtest.h>

namespace {

using engine::Color4B;

// The puzzle screen drawn with the software renderer, saved beside the test as
// puzzle-play.png, puzzle-power-up.png, puzzle-win.png and hint-window.png for a look.
class PuzzleSceneRenderTest : public PuzzleSceneTest {
protected:
    engine::FrameImage draw(const std::string& file) {
        engine::RenderDevice& device = engine::RenderDevice::getCurrent();
        engine::FrameImage image = device.captureFrame([](engine::Renderer& renderer) {
            // Visits the running scene from its root with no transform, so the picture is laid out
            // as on the screen. A scene that is not running would not appear.
            engine::Director::getInstance().getRunningScene()->visit(
                renderer, engine::Transform::identity(), Color4B());
        });
        // EXPECT rather than ASSERT: the image is still returned when saving fails, and ASSERT
        // could not be used in a function that returns a value.
        EXPECT_TRUE(image.saveAsPng(file));
        return image;
    }
    static int brightness(const Color4B& c) { return c.r + c.g + c.b; }
};

TEST_F(PuzzleSceneRenderTest, ThePowerUpWindowOverTheBoardAndTheWinWindowLookRight) {
    // A board 6 wide and 7 high, its cells filled in below, and the two touches {2, 3} and {4, 1};
    // the first of these is the step that gets marked.
    TestLevel level{{6, 7}, {}, {{2, 3}, {4, 1}}};
    const char* rows[] = {"213W42", "3E1224", "421312", "1W3241", "232142", "31E213", "243121"};
    for (int row = 0; row < 7; ++row) {
        for (int x = 0; x < 6; ++x) {
            const char cell = rows[row][x];
            // The strings read from the top row down while the grid counts y from the bottom. The
            // 'E' in the second string, at x 1, lands on {1, 5}.
            const Position at{x, 6 - row};
            if (cell == 'W' || cell == 'E') {
                level.cells.push_back({at, cell, 1});
            } else {
                // A digit is the number of a normal atom, so '3' gives 3.
                level.cells.push_back({at, 'N', cell - '0'});
            }
        }
    }
    packs.writePack(0, level);
    config().addHints(2);
    PuzzleScene& screen = openLevel(0, 0);
    screen.showPowerUpWindow(false);
    screen.useHint();
    screen.closePowerUpWindow();
    // Lets the window leave and the dimming lift, so that the board is drawn uncovered.
    driver.runFor(1.6f);

    // The marked first step rings its cell in purple, about nine units out from its centre.
    const engine::FrameImage play = draw("puzzle-play.png");
    const float zoom = screen.getGridView()->getScale();
    int purple = 0;
    // Samples 17 points straight up from the centre, in board units scaled by the zoom. Two purple
    // ones suffice, so the ring may shift a little without failing the test.
    for (float radius = 7; radius <= 11; radius += 0.25f) {
        const engine::Vec2 point = screenPointOf({2, 3}) + engine::Vec2(0, radius * zoom);
        const Color4B c = play.at(static_cast<int>(point.x), 960 - static_cast<int>(point.y));
        purple += c.b > c.g + 60 && c.r > c.g ? 1 : 0;
    }
    EXPECT_GE(purple, 2);

    screen.showPowerUpWindow(false);
    driver.runFor(1);

    const engine::FrameImage powerUps = draw("puzzle-power-up.png");
    ASSERT_EQ(powerUps.width, 640);
    // The top bar's level name, the dimmed board around the window and the window's tiles.
    const Color4B dimmed = powerUps.at(320, 900);
    // The sum of three channels, so the limit is an average of 80 each.
    EXPECT_LT(brightness(dimmed), 3 * 80);
    const PuzzleLostWindow& window = *screen.getPowerUpWindow();
    // A point near the tile's own origin, which shows the tile's colour rather than its icon.
    const engine::Vec2 tile = window.getHintItem()->convertToWorldSpace({12, 12});
    const Color4B hint = powerUps.at(static_cast<int>(tile.x), 960 - static_cast<int>(tile.y));
    EXPECT_GT(hint.r, hint.b) << "the orange hint tile";

    screen.closePowerUpWindow();
    // Time for the power-up window to close before the win window opens over the same board.
    driver.runFor(0.6f);
    screen.onGridSolved();
    driver.runFor(0.5f);
    const engine::FrameImage win = draw("puzzle-win.png");
    const engine::Vec2 picture =
        screen.getWinWindow()->getRankPicture()->convertToWorldSpace({90, 100});
    const Color4B rank = win.at(static_cast<int>(picture.x), 960 - static_cast<int>(picture.y));
    EXPECT_GT(brightness(rank), 3 * 60) << "the rank picture shows";
}

TEST_F(PuzzleSceneRenderTest, TheHintWindowShortOfZorbsLooksRight) {
    ads.makeAvailable(AdvertisingLayer::Network::Chartboost, "StoreHintReward");
    HintWindow* window = HintWindow::create();
    window->setPosition(320, 480);
    scene->addChild(window, 10000);
    // Far above the starting balance of 5, which makes this the window of a player who is short.
    window->setHintAmount(50);
    window->setCustomText("or complete Pack 2");
    driver.step(2);

    const engine::FrameImage image = draw("hint-window.png");
    const engine::Vec2 tile = window->getVideoItem()->convertToWorldSpace({12, 12});
    const Color4B video = image.at(static_cast<int>(tile.x), 960 - static_cast<int>(tile.y));
    EXPECT_GT(video.g, video.b + 60) << "the green video tile, beside its icon";
}

} // namespace
