/*
 * Buys hints in an open puzzle and checks where their markers land, what they cost and when they
 * disappear. Every test plays a three-step level whose solution runs along the diagonal, so step n
 * belongs to cell (n - 1, n - 1). A marker hangs on the view of its cell's atom or, if that atom
 * is gone, on the grid view itself, and the helpers look in the first of these places.
 */
#include "PuzzleSceneFixture.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "model/Grid.h"
#include "scenes/PuzzleScene.h"
#include "views/AtomView.h"
#include "views/GridView.h"
#include "windows/PuzzleLostWindow.h"

#include <gtest/gtest.h>

namespace {

class PuzzleHintsTest : public PuzzleSceneTest {
protected:
    // The base set-up has to run first, since the pack and the balance are written through what it
    // prepares. The tests then count from 105, the 100 added here on top of 5 already there.
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        packs.writePack(0, levels::diagonal(3));
        config().addHints(100);
    }
    // Gives null for an empty cell as well as for an atom whose view is not an AtomView.
    const AtomView* viewAt(const Position& cell) const {
        const Atom* atom = puzzleScene->getGrid()->getAtomAtGridPos(cell);
        return atom != nullptr ? dynamic_cast<const AtomView*>(atom->getView()) : nullptr;
    }
    // Zero can mean an unmarked atom or no atom at all; a test that needs the difference has to
    // ask the grid.
    std::size_t hintsAt(const Position& cell) const {
        const AtomView* view = viewAt(cell);
        return view != nullptr ? view->getHints().size() : 0;
    }
    // Calls the scene directly instead of pressing tiles, so a purchase is attempted even where
    // the window would not offer it.
    void buyHint() {
        puzzleScene->showPowerUpWindow(false);
        puzzleScene->useHint();
        puzzleScene->closePowerUpWindow();
    }
};

TEST_F(PuzzleHintsTest, AHintMarksTheNextStepOnItsCellWithItsNumber) {
    PuzzleScene& screen = openLevel(0, 0);
    buyHint();
    buyHint();
    EXPECT_EQ(screen.getHintsShown(), 2);
    EXPECT_EQ(config().getHintsNbr(), 105 - 2 * 5);
    EXPECT_EQ(config().getPuzzlePowerUps(0, 0), 2);
    ASSERT_EQ(hintsAt({1, 1}), 1u);
    EXPECT_EQ(hintsAt({2, 2}), 0u);

    const auto* marker = dynamic_cast<const engine::Sprite*>(viewAt({1, 1})->getHints()[0].get());
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(shows(marker, "hint.png"));
    // Three steps share the full circle, 120 degrees each, starting from 0: the second gets (2 -
    // 1) * 360 / 3 = 120. The number inside is turned by -120 to cancel it.
    EXPECT_FLOAT_EQ(marker->getRotation(), 120) << "the second of three steps";
    EXPECT_EQ(marker->getColor(), rgb(128, 0, 255));
    EXPECT_EQ(marker->getLocalZOrder(), 3);
    EXPECT_EQ(marker->getOpacity(), 0) << "it fades in";
    ASSERT_EQ(marker->getChildrenCount(), 1u);
    const auto* number = dynamic_cast<const engine::Label*>(marker->getChildren()[0]);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "2");
    EXPECT_EQ(number->getPosition(), engine::Vec2(33, 57));
    EXPECT_FLOAT_EQ(number->getRotation(), -120) << "upright on the screen";
    EXPECT_EQ(number->getDimensions(), engine::Size(50, 50));

    driver.runFor(1.6f);
    EXPECT_EQ(marker->getOpacity(), 255);
    EXPECT_NEAR(marker->getScale(), 0.085f, 0.001f);
}

TEST_F(PuzzleHintsTest, AStepWhoseCellIsGoneIsMarkedOnTheBoardAndEveryReplayMarksAgain) {
    PuzzleScene& screen = openLevel(0, 0);
    // Clears the first cell before any hint is bought, so step 1 has no atom left to carry its
    // marker.
    tapCell({0, 0});
    runUntilStill();
    ASSERT_EQ(screen.getGrid()->getAtomAtGridPos({0, 0}), nullptr);
    buyHint();
    ASSERT_EQ(screen.getHintsShown(), 1);
    const auto board = spritesShowing(*screen.getGridView(), "hint.png");
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0]->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(board[0]->getLocalZOrder(), 3);

    buyHint();
    // The replay brings the atoms back. Both bought hints stay counted and now sit on their cells,
    // so the marker on the board must not remain beside them.
    screen.replayPuzzle();
    EXPECT_EQ(screen.getHintsShown(), 2);
    EXPECT_EQ(hintsAt({0, 0}), 1u);
    EXPECT_EQ(hintsAt({1, 1}), 1u);
    EXPECT_TRUE(spritesShowing(*screen.getGridView(), "hint.png").empty());

    // A touch takes the marker off its cell.
    tapCell({0, 0});
    EXPECT_EQ(hintsAt({0, 0}), 0u);
}

TEST_F(PuzzleHintsTest, WhenEveryStepIsMarkedTheHintButtonGoes) {
    PuzzleScene& screen = openLevel(0, 0);
    buyHint();
    buyHint();
    EXPECT_TRUE(screen.getHintButton()->isVisible());
    // The last step is no more offered by the window, but the scene still sells it.
    buyHint();
    EXPECT_EQ(screen.getHintsShown(), 3);
    EXPECT_FALSE(screen.getHintButton()->isVisible());
    // A fourth purchase finds no step left: the count stays at 3 and nothing is charged, leaving
    // 105 - 15 = 90.
    buyHint();
    EXPECT_EQ(screen.getHintsShown(), 3);
    EXPECT_EQ(config().getHintsNbr(), 105 - 3 * 5);

    // The button is hidden by now, and a press on it must not open the window.
    press(*screen.getHintButton());
    EXPECT_EQ(screen.getPowerUpWindow(), nullptr);

    screen.startPuzzle(0, 1);
    EXPECT_TRUE(screen.getHintButton()->isVisible());
    EXPECT_EQ(screen.getHintsShown(), 0);
}

TEST_F(PuzzleHintsTest, TheWholeSolutionCanBeShownForFree) {
    PuzzleScene& screen = openLevel(0, 0);
    buyHint();
    const int balance = config().getHintsNbr();
    // One hint is already on (0, 0). Showing the solution fills in the others without a second
    // marker there, and neither the count of bought hints nor the balance moves.
    screen.showSolution();
    EXPECT_EQ(screen.getHintsShown(), 1);
    EXPECT_EQ(config().getHintsNbr(), balance);
    for (const Position cell : {Position{0, 0}, Position{1, 1}, Position{2, 2}}) {
        EXPECT_EQ(hintsAt(cell), 1u) << cell.x;
    }
}

} // namespace
