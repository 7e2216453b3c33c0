/*
 * Checks the dots and connecting lines that the board view draws behind its cells, and the depth
 * order of what lies on the board. Tests change the model through grid and call driver.step()
 * before counting, because the dots and lines are brought up to date with the next frame and not
 * at the change itself. Cells and shots, in contrast, have their views on the board at once.
 * Positions follow from cells 15 units apart, so column 1, row 3 is (15, 45).
 */
#include "views/GridView.h"

#include "BoardViewFixture.h"
#include "engine/core/RefPtr.h"
#include "engine/media/nodes/Sprite.h"
#include "model/Grid.h"
#include "views/BoardViewFactory.h"

#include <gmock/gmock.h>
#include <memory>

namespace {

using engine::Vec2;

class GridViewTest : public BoardViewFixture {
protected:
    // Dots and lines are searched for under the grid node, apart from the cell and shot views,
    // which are children of the board view.
    std::vector<engine::Sprite*> dots(const GridView& view) const {
        return spritesShowing(*view.getGridNode(), "position.png");
    }
    std::vector<engine::Sprite*> lines(const GridView& view) const {
        return spritesShowing(*view.getGridNode(), "line.jpg");
    }
};

// Where the two ends of a line picture land on the board, half-way up its thickness.
std::pair<Vec2, Vec2> endsOf(const engine::Sprite& line) {
    // Using the transformed edge middles makes the result independent of the anchor and rotation
    // with which the line was placed.
    const engine::Size& size = line.getContentSize();
    const engine::Transform toBoard = line.getNodeToParentTransform();
    return {toBoard.apply({0, size.height / 2}), toBoard.apply({size.width, size.height / 2})};
}

// Rotation and scaling leave small rounding errors, so points are compared with a tolerance and
// not for equality.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST_F(GridViewTest, BattleBoardShowsADotOnEveryEmptyCellAndALineOnceARowHasTwoAtoms) {
    GridView* view = showBoard(5, 8);
    // 5 × 8 cells, all empty, give 40 dots. Each atom placed below takes one away.
    ASSERT_EQ(dots(*view).size(), 40u);
    EXPECT_TRUE(lines(*view).empty());
    for (const engine::Sprite* dot : dots(*view)) {
        EXPECT_EQ(dot->getBlendMode(), engine::BlendMode::Additive);
        EXPECT_EQ(dot->getOpacity(), 150);
        EXPECT_FLOAT_EQ(dot->getScale(), 0.15f);
        EXPECT_EQ(dot->getLocalZOrder(), 1);
    }

    grid->createAtomAtGridPos(AtomType::Player, {1, 3});
    EXPECT_EQ(dots(*view).size(), 40u) << "the dots change on the next frame";
    driver.step();
    EXPECT_EQ(dots(*view).size(), 39u);
    // A single atom in a row has nothing to be joined to.
    EXPECT_TRUE(lines(*view).empty());
    for (const engine::Sprite* dot : dots(*view)) {
        EXPECT_NE(dot->getPosition(), Vec2(15, 45)) << "no dot under the atom";
    }

    grid->createAtomAtGridPos(AtomType::Player, {4, 3});
    driver.step();
    EXPECT_EQ(dots(*view).size(), 38u);
    const auto drawn = lines(*view);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->getBlendMode(), engine::BlendMode::Additive);
    EXPECT_EQ(drawn[0]->getOpacity(), 100);
    EXPECT_EQ(drawn[0]->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(drawn[0]->getScaleY(), 0.05f);
    // 45 units from the centre of column 1 to the centre of column 4.
    const auto [start, end] = endsOf(*drawn[0]);
    expectNear(start, {15, 45});
    expectNear(end, {60, 45});
}

TEST_F(GridViewTest, ColumnLinesRunUpFromTheLowestAtomAndDotsCanBeTurnedOff) {
    GridView* view = showBoard(3, 6);
    // A normal atom and a wall are joined just as two player atoms are, so the kind of cell does
    // not matter here.
    grid->createAtomAtGridPos(AtomType::Normal, {2, 1});
    grid->createAtomAtGridPos(AtomType::Wall, {2, 5});
    view->showGridDots(false);
    driver.step();
    EXPECT_TRUE(dots(*view).empty());
    const auto drawn = lines(*view);
    ASSERT_EQ(drawn.size(), 1u);
    // The line is the same picture turned to point up, so its left edge lies on the lower atom at
    // (30, 15) and its right edge on the upper one at (30, 75).
    EXPECT_FLOAT_EQ(drawn[0]->getRotation(), -90);
    const auto [start, end] = endsOf(*drawn[0]);
    expectNear(start, {30, 15});
    expectNear(end, {30, 75});

    view->showGridDots(true);
    driver.step();
    // 3 × 6 cells less the two that are taken.
    EXPECT_EQ(dots(*view).size(), 16u);
}

TEST_F(GridViewTest, ABurstAtomKeepsItsLineUntilTheBoardRemovesIt) {
    GridView* view = showBoard(4, 1);
    Atom* burst = grid->createAtomAtGridPos(AtomType::Normal, {0, 0});
    grid->createAtomAtGridPos(AtomType::Wall, {3, 0});
    driver.step();
    ASSERT_EQ(lines(*view).size(), 1u);

    // explode() alone does not free the cell, so cells 1 and 2 are still the only ones with dots.
    burst->explode();
    driver.step();
    EXPECT_EQ(lines(*view).size(), 1u) << "still on its cell";
    EXPECT_EQ(dots(*view).size(), 2u);

    grid->step(); // the removal pass deletes it
    EXPECT_EQ(grid->getAtomAtGridPos({0, 0}), nullptr);
    // The model has already lost the atom, but the line stays until the driver runs the next
    // frame. After that, cells 0 to 2 have dots and the wall stands alone.
    EXPECT_EQ(lines(*view).size(), 1u);
    driver.step();
    EXPECT_TRUE(lines(*view).empty());
    EXPECT_EQ(dots(*view).size(), 3u);
}

TEST_F(GridViewTest, CellAndShotViewsSitAboveTheDotsAndTheBoardTakesItsViewOffTheScreen) {
    GridView* view = showBoard(3, 3);
    Atom* atom = grid->createAtomAtGridPos(AtomType::Normal, {1, 1});
    auto* atomView = dynamic_cast<engine::Node*>(atom->getView());
    ASSERT_NE(atomView, nullptr);
    EXPECT_EQ(atomView->getParent(), view);
    EXPECT_EQ(atomView->getLocalZOrder(), 1);
    EXPECT_EQ(view->getGridNode()->getLocalZOrder(), -1);

    // Four taps use up the starting life of 4, and the burst fires four shots.
    atom->tap();
    atom->tap();
    atom->tap();
    atom->tap();
    ASSERT_EQ(grid->getProtons().size(), 4u);
    for (const auto& shot : grid->getProtons()) {
        auto* shotView = dynamic_cast<engine::Node*>(shot->getView());
        ASSERT_NE(shotView, nullptr);
        EXPECT_EQ(shotView->getParent(), view);
        // From back to front the order is dots and lines at -1, shots at 0 and cells at 1, so a
        // shot passes over the dots but under the cells.
        EXPECT_EQ(shotView->getLocalZOrder(), 0);
    }

    // Taking the view off the screen could free it, so this reference keeps it alive for the
    // getParent() check.
    const engine::RefPtr<GridView> held(view);
    grid->destroyView();
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(grid->getView(), nullptr);
}

} // namespace
