#include "BattleFixture.h"
#include "engine/core/Director.h"
#include "engine/media/RenderDevice.h"
#include "model/Grid.h"
#include "model/PlayerColors.h"
#include "views/GridView.h"

#include <gtest/gtest.h>

namespace {

using engine::Color4B;

using BattleRenderTest = BattleFixture;

// How near the pixel is to the seat's colour, 0 for the same colour.
int distanceToSeat(const Color4B& pixel, int seat) {
    const PlayerColor& c = players_colors[static_cast<std::size_t>(seat)];
    return std::abs(pixel.r - c.r) + std::abs(pixel.g - c.g) + std::abs(pixel.b - c.b);
}

// Four players in the middle of a battle on a board with a wall, drawn with the software
// renderer and saved beside the test as battle-render.png.
TEST_F(BattleRenderTest, ABattleInProgressLooksRight) {
    seat(2, ConfigManager::Human);
    seat(3, ConfigManager::Human);
    openSketch({
        "a1 a1 b1 . . d1 d2",
        "a2 a3 b2 . . d3 d1",
        ". . b2 . . . .",
        ". . # # # . .",
        ". . . . c2 . .",
        "b1 b2 . . . c3 c1",
        "b2 b1 . . . c1 c2",
    });
    driver.runFor(1); // cells grow in, the bar takes player 1's colour
    tapCell({0, 6});  // player 1's corner sets off its neighbour, which takes player 2's cell
    driver.step(40);
    ASSERT_EQ(battle->getTurnPhase(), BattleScene::ChainRunning);

    engine::RenderDevice& device = engine::RenderDevice::getCurrent();
    engine::Scene* screen = engine::Director::getInstance().getRunningScene();
    const engine::FrameImage image = device.captureFrame([screen](engine::Renderer& renderer) {
        screen->visit(renderer, engine::Transform::identity(), Color4B());
    });
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 960);
    EXPECT_TRUE(image.saveAsPng("battle-render.png"));

    const auto pixelOf = [this](const Position& cell) {
        const engine::Vec2 point = screenPointOf(cell);
        return std::pair<int, int>{static_cast<int>(point.x), static_cast<int>(960 - point.y)};
    };
    // Each seat's untouched corner shows its colour.
    const struct {
        Position cell;
        int seat;
    } corners[] = {{{6, 6}, 3}, {{0, 0}, 1}, {{6, 0}, 2}};
    for (const auto& corner : corners) {
        const auto [x, y] = pixelOf(corner.cell);
        EXPECT_LT(distanceToSeat(image.at(x, y), corner.seat), 200) << corner.seat;
    }
    // The bright line under the bar is green for player 1, whose move it is.
    const Color4B bar = image.at(320, 75);
    EXPECT_GT(bar.g, bar.r + 40);
    EXPECT_GT(bar.g, bar.b + 40);
    // Far from the board, the dark blue backdrop.
    const Color4B corner = image.at(8, 950);
    EXPECT_LT(corner.r + corner.g, 80);
}

} // namespace
