/*
 * Checks that the views of flying shots follow the model and that a shot leaves a burst behind
 * only when it flies off the board. Tests burst a cell with one tap, which fires four shots in the
 * order up, right, down, left, and then advance frame by frame. A shot moves one unit per
 * grid->step(), so distances in units and counts of steps are the same numbers. The driver step
 * that follows brings the views up to date.
 */
#include "views/ProtonView.h"

#include "BoardViewFixture.h"
#include "engine/media/nodes/Sprite.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "model/PlayerAtom.h"
#include "views/BoardViewFactory.h"
#include "views/GridView.h"

#include <memory>

namespace {

using engine::Color3B;
using engine::Vec2;

class ProtonViewTest : public BoardViewFixture {
protected:
    // Frames of the play screen: the board steps, then the views follow it.
    void playFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            grid->step();
            driver.step();
        }
    }

    // Walls flash with this same picture when hit, so the count is right only on boards without
    // walls, as in these tests.
    std::vector<engine::Sprite*> shotBursts(const GridView& board) const {
        return spritesShowing(board, "explosion_02.png");
    }
};

TEST_F(ProtonViewTest, ShotsFollowTheirShotPointingTheWayTheyFly) {
    GridView* board = showBoard(5, 5);
    Atom* atom = grid->createAtomAtGridPos(AtomType::Normal, {2, 2});
    // With life 1 a single tap bursts the cell.
    static_cast<NormalAtom*>(atom)->setLife(1);
    atom->tap();
    ASSERT_EQ(grid->getProtons().size(), 4u);
    playFrames(5);

    struct Expected {
        Vec2 position;
        float rotation;
    };
    // Fired up, right, down and left, five units out.
    const Expected expected[] = {{{30, 35}, -90}, {{35, 30}, 0}, {{30, 25}, 90}, {{25, 30}, 180}};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* view = dynamic_cast<NormalProtonView*>(grid->getProtons()[i]->getView());
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(view->getPosition(), expected[i].position) << i;
        EXPECT_FLOAT_EQ(view->getRotation(), expected[i].rotation) << i;
        const auto picture = spritesShowing(*view, "proton.png");
        ASSERT_EQ(picture.size(), 1u);
        EXPECT_FLOAT_EQ(picture[0]->getScale(), 0.1f);
    }
    EXPECT_TRUE(shotBursts(*board).empty());
}

TEST_F(ProtonViewTest, AShotLeavingTheBoardBurstsAndOneAbsorbedByACellDoesNot) {
    GridView* board = showBoard(3, 1);
    Atom* atom = grid->createAtomAtGridPos(AtomType::Normal, {0, 0});
    grid->createAtomAtGridPos(AtomType::Normal, {2, 0});
    static_cast<NormalAtom*>(atom)->setLife(1);
    atom->tap();
    // Up, down and left leave the board on their 11th step; right reaches (2, 0) on its 30th.
    playFrames(10);
    EXPECT_TRUE(shotBursts(*board).empty());
    // The 11th step, run without the driver, shows that the bursts come from the board's step
    // itself.
    grid->step();
    const auto bursts = shotBursts(*board);
    ASSERT_EQ(bursts.size(), 3u);
    for (const engine::Sprite* burst : bursts) {
        EXPECT_FLOAT_EQ(burst->getScale(), 0.04f);
        EXPECT_EQ(burst->getBlendMode(), engine::BlendMode::Additive);
        // The angle is not fixed, so just its range from 0 up to 360 is checked.
        EXPECT_GE(burst->getRotation(), 0);
        EXPECT_LT(burst->getRotation(), 360);
        EXPECT_EQ(burst->getColor(), Color3B::white());
    }
    // The shot flying right is the one still on the way.
    EXPECT_EQ(grid->getProtons().size(), 1u);
    // Completes the 11th frame. With the 19 that follow, the shot has made 30 steps, which is the
    // distance of two cells.
    driver.step();
    playFrames(19);
    EXPECT_TRUE(grid->getProtons().empty()) << "absorbed by the cell at (2, 0)";
    // The absorbed shot adds no burst. The count also relies on the three earlier bursts still
    // being shown after these 19 frames.
    EXPECT_EQ(shotBursts(*board).size(), 3u);
}

TEST_F(ProtonViewTest, PlayerShotsWearTheirPlayersColour) {
    GridView* board = showBoard(2, 1);
    auto* atom = static_cast<PlayerAtom*>(grid->createAtomAtGridPos(AtomType::Player, {0, 0}));
    atom->setPlayer(3);
    atom->tap();
    ASSERT_EQ(grid->getProtons().size(), 4u);
    for (const auto& shot : grid->getProtons()) {
        const auto* view = dynamic_cast<PlayerProtonView*>(shot->getView());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getColor(), rgb(156, 0, 255));
    }
    // After 11 steps the shot to the right is still between the two cells, so it adds nothing to
    // the count.
    playFrames(11);
    const auto bursts = shotBursts(*board);
    ASSERT_EQ(bursts.size(), 3u) << "up, down and left leave the board";
    EXPECT_EQ(bursts[0]->getColor(), rgb(156, 0, 255));
}

} // namespace
