#include "BoardViewFixture.h"
#include "audio/MusicSoundManager.h"
#include "engine/media/RenderDevice.h"
#include "input/LayerCamera.h"
#include "model/ElectricAtom.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "scenes/BackgroundLayer.h"
#include "views/BoardViewFactory.h"
#include "views/GridView.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using engine::Color4B;
using engine::Vec2;

// A puzzle board of 7 × 9 cells in the middle of a chain reaction, drawn over the animated
// background with the software renderer and saved beside the test as board-render.png.
class BoardRenderTest : public BoardViewFixture {
protected:
    // Lives by row from the top; 0 is an empty cell, 'W' a blocking cell, 'E' an electric one.
    void buildBoard() {
        static const char* const rows[] = {
            "3423413", "2W32242", "3214E23", "4031233", "21E2312",
            "3211W23", "3102213", "2321302", "4231124",
        };
        grid = std::make_unique<Grid>();
        grid->createWithSize({7, 9});
        for (int row = 0; row < 9; ++row) {
            for (int x = 0; x < 7; ++x) {
                const char cell = rows[row][x];
                const Position at{x, 8 - row};
                if (cell == 'W') {
                    grid->createAtomAtGridPos(AtomType::Wall, at);
                } else if (cell == 'E') {
                    auto* electric = static_cast<ElectricAtom*>(
                        grid->createAtomAtGridPos(AtomType::Electric, at));
                    electric->setLife(1);
                } else if (cell != '0') {
                    auto* normal =
                        static_cast<NormalAtom*>(grid->createAtomAtGridPos(AtomType::Normal, at));
                    normal->setLife(cell - '0');
                }
            }
        }
        grid->createView();
        board = dynamic_cast<GridView*>(grid->getView());
        board->showGridDots(false);
        scene->addChild(board);
        camera.setLayer(board);
        camera.setVisibilityRect(engine::Rect(0, 90, 640, 780));
        const Position& min = grid->getWorldMin();
        const Position& max = grid->getWorldMax();
        camera.centerAndZoomForRect(Vec2(static_cast<float>(min.x), static_cast<float>(min.y)),
                                    Vec2(static_cast<float>(max.x), static_cast<float>(max.y)));
    }

    // A frame of the puzzle screen: the notes, the board's step, then everything that follows.
    void playFrame() {
        MusicSoundManager::getSingletonPtr()->step();
        grid->step();
        driver.step();
    }

    // Where a point of the board lands in the picture (rows from the top).
    std::pair<int, int> pixelOf(Vec2 boardPoint) const {
        const Vec2 screen = board->convertToWorldSpace(boardPoint);
        return {static_cast<int>(screen.x), static_cast<int>(960 - screen.y)};
    }

    GridView* board = nullptr;
    LayerCamera camera;
};

TEST_F(BoardRenderTest, AChainReactionOverTheBackgroundLooksRight) {
    scene->addChild(BackgroundLayer::create(), -100);
    buildBoard();
    driver.runFor(2); // the cells grow in and the circles start to drift

    // The cell under the electric one bursts at the touch; its first shot sets off the bolts.
    Atom* first = grid->getAtomAtGridPos({2, 3});
    ASSERT_NE(first, nullptr);
    first->tap();
    ASSERT_NE(grid->getAtomAtGridPos({2, 4}), nullptr);
    // Until the chain reaches the electric cell and the board removes it.
    for (int frames = 0; grid->getAtomAtGridPos({2, 4}) != nullptr && frames < 600; ++frames) {
        playFrame();
    }
    ASSERT_EQ(grid->getAtomAtGridPos({2, 4}), nullptr) << "the chain reached the electric cell";
    for (int i = 0; i < 20; ++i) {
        playFrame();
    }
    ASSERT_FALSE(grid->getProtons().empty()) << "shots in flight";

    engine::RenderDevice& device = engine::RenderDevice::getCurrent();
    const engine::FrameImage image = device.captureFrame([this](engine::Renderer& renderer) {
        scene->visit(renderer, engine::Transform::identity(), Color4B());
    });
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 960);
    EXPECT_TRUE(image.saveAsPng("board-render.png"));

    // Far from the board, the dark blue backdrop.
    const Color4B corner = image.at(8, 950);
    EXPECT_LT(corner.r, 40);
    EXPECT_LT(corner.g, 40);
    EXPECT_GT(corner.b, corner.r);

    // A cell that the reaction has not reached shows its picture.
    const auto [cellX, cellY] = pixelOf({15 * 6, 15 * 8});
    const Color4B cell = image.at(cellX, cellY);
    EXPECT_GT(cell.r + cell.g + cell.b, 3 * 120);

    // A blocking cell keeps its orange block.
    const auto [wallX, wallY] = pixelOf({15 * 1, 15 * 7});
    const Color4B wall = image.at(wallX, wallY);
    EXPECT_GT(wall.r, wall.b + 60);

    // The bolt from the electric cell down to the cell three rows below glows purple along
    // the empty cell between them, where no other purple is drawn.
    int purple = 0;
    for (float y = 18; y <= 57; y += 1) {
        for (float x = 27; x <= 33; x += 1) {
            const auto [px, py] = pixelOf({x, y});
            const Color4B c = image.at(px, py);
            if (c.b > c.g + 40 && c.r > c.g + 20) {
                ++purple;
            }
        }
    }
    EXPECT_GT(purple, 20);
}

} // namespace
