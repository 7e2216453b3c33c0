/*
 * Plays whole levels through a PuzzleScene and follows a tap from the cell it hits to the verdict
 * on the board. A tap on a still board may spend a touch and start a chain; once the board has
 * come to rest solved, or unsolved with no touches left, a settle clock runs and the win or
 * power-up window opens. Other tests cover moving between levels, unreadable levels, the camera's
 * framing, leaving the scene and placing a bomb. Those that depend on timing fix the frame length
 * first, so that frames can be counted.
 */
#include "PuzzleSceneFixture.h"
#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "model/ElectricAtom.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "scenes/BackgroundLayer.h"
#include "scenes/PuzzleScene.h"
#include "views/GridView.h"
#include "windows/PuzzleLostWindow.h"
#include "windows/PuzzleWinWindow.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class PuzzlePlayTest : public PuzzleSceneTest {
protected:
    // Returns 0 for an empty cell and -1 for an atom that is not a NormalAtom, so a wall is never
    // mistaken for a cleared cell.
    int lifeAt(const Position& cell) const {
        const Atom* atom = puzzleScene->getGrid()->getAtomAtGridPos(cell);
        if (const auto* normal = dynamic_cast<const NormalAtom*>(atom)) {
            return normal->getLife();
        }
        return atom != nullptr ? -1 : 0;
    }
    // Looks at everything played since the record was last emptied; clear audio.played first when
    // the same sound may already have occurred.
    bool played(const std::string& sound) const {
        return std::count(audio.played.begin(), audio.played.end(), sound) > 0;
    }
};

TEST_F(PuzzlePlayTest, TheTopBarNamesTheLevelAndCountsTheTouches) {
    packs.writePack(0, levels::diagonal(3));
    PuzzleScene& screen = openLevel(0, 0);

    EXPECT_EQ(screen.getTopBar()->getPosition(), Vec2(0, 960));
    EXPECT_EQ(screen.getLevelLabel()->getString(), "Level 1");
    EXPECT_EQ(screen.getLevelLabel()->getPosition(), Vec2(330, -35));
    EXPECT_EQ(screen.getLevelLabel()->getDimensions(), engine::Size(478, 54));
    EXPECT_EQ(screen.getLevelLabel()->getHorizontalAlignment(), engine::TextAlignment::Left);
    EXPECT_EQ(screen.getTouchesLabel()->getString(), "3 touches left");
    EXPECT_EQ(screen.getTouchesLabel()->getPosition(), Vec2(320.5f, -107));
    EXPECT_EQ(screen.getHintButton()->getPosition(), Vec2(604, -35));
    EXPECT_TRUE(screen.getHintButton()->isVisible());
    EXPECT_EQ(spritesShowing(*screen.getHintButton(), "icon_zorb.png").size(), 1u);
    EXPECT_EQ(screen.getBackground()->getLocalZOrder(), -100);
    EXPECT_EQ(screen.getGridView()->getLocalZOrder(), 0);
    EXPECT_FALSE(screen.getGridView()->areGridDotsShown());
    EXPECT_EQ(screen.getTouchesLeft(), 3);

    // Level numbers run on across packs.
    screen.startPuzzle(0, 99);
    EXPECT_EQ(screen.getLevelLabel()->getString(), "Level 100");
    screen.startPuzzle(1, 0);
    EXPECT_EQ(screen.getLevelLabel()->getString(), "Level 101");

    const auto hits = events();
    // Each start is reported with the zero-based pack and level, unlike the label on the screen.
    EXPECT_EQ(hits.front(), "Puzzle/Start/Pack 0 - Level 0/0");
    EXPECT_EQ(hits.back(), "Puzzle/Start/Pack 1 - Level 0/0");
    EXPECT_NE(
        std::find(analytics.dispatched.begin(), analytics.dispatched.end(), "screen PuzzleScene"),
        analytics.dispatched.end());
}

TEST_F(PuzzlePlayTest, OnlyATapOnATouchableCellOfAStillBoardSpendsATouch) {
    // A chain from (0, 0) to (3, 0) takes 45 frames; (0, 3) is a blocking cell.
    packs.writePack(0, {{6, 6},
                        {{{0, 0}, 'N', 1}, {{3, 0}, 'N', 1}, {{0, 3}, 'W', 0}, {{5, 5}, 'N', 2}},
                        {{0, 0}, {5, 5}, {5, 5}}});
    PuzzleScene& screen = openLevel(0, 0);
    // The allowance equals the length of the level's solution, three entries here.
    ASSERT_EQ(screen.getTouchesLeft(), 3);

    tapCell({2, 2}); // empty
    tapCell({0, 3}); // blocking
    EXPECT_EQ(screen.getTouchesLeft(), 3);
    EXPECT_FALSE(played("medias/sounds/kick.ogg"));

    tapCell({0, 0});
    EXPECT_EQ(screen.getTouchesLeft(), 2);
    EXPECT_EQ(screen.getTouchesLabel()->getString(), "2 touches left");
    EXPECT_TRUE(played("medias/sounds/kick.ogg"));
    // Five frames into a chain of 45, so the next tap surely falls while it runs; the assertion
    // below guards that premise.
    driver.step(5);
    ASSERT_FALSE(screen.getGrid()->isFinished());
    tapCell({5, 5}); // while the chain runs
    EXPECT_EQ(screen.getTouchesLeft(), 2);
    // The cell needs two touches, so a life still at 2 shows that the tap was ignored rather than
    // queued.
    EXPECT_EQ(lifeAt({5, 5}), 2);

    runUntilStill();
    EXPECT_EQ(lifeAt({3, 0}), 0) << "the chain reached it";
    // The same tap on the resting board now counts, taking one life and one touch.
    tapCell({5, 5});
    EXPECT_EQ(lifeAt({5, 5}), 1);
    EXPECT_EQ(screen.getTouchesLeft(), 1);
}

TEST_F(PuzzlePlayTest, ASolvedBoardIsJudgedOnceItHasStoodStillForMoreThanTheSettleTime) {
    PuzzleScene& screen = openLevel(0, 0);
    // One sixteenth of a second is exact in binary, so the summed frame times carry no rounding
    // error and the verdict falls on a predictable frame.
    driver.setFrameTime(0.0625f);
    tapCell({0, 0});
    runUntilStill();
    // The frame on which the board came to rest already counts. Two more make 0.1875, which is not
    // enough, and the third makes 0.25 and brings the window.
    EXPECT_FLOAT_EQ(screen.getSettleTime(), 0.0625f);
    driver.step(2);
    EXPECT_FLOAT_EQ(screen.getSettleTime(), 0.1875f);
    EXPECT_EQ(screen.getWinWindow(), nullptr);
    driver.step();
    ASSERT_NE(screen.getWinWindow(), nullptr);
    EXPECT_TRUE(screen.isLevelOver());
    driver.step(10);
    // The clock stops with the verdict; ten more frames leave it at 0.25.
    EXPECT_FLOAT_EQ(screen.getSettleTime(), 0.25f) << "nothing is judged after the verdict";
}

TEST_F(PuzzlePlayTest, RunningOutOfTouchesFailsAfterTheSettleTimeButTouchesLeftKeepItInPlay) {
    PuzzleScene& screen = openLevel(0, 0);
    driver.setFrameTime(0.0625f);
    tapCell({1, 0}); // the normal cell: the electric one stays
    // Three frames make 0.1875, still short of the settle time, and the fourth reaches 0.25, the
    // same limit as for a solved board.
    driver.step(3);
    EXPECT_EQ(screen.getPowerUpWindow(), nullptr);
    driver.step();
    ASSERT_NE(screen.getPowerUpWindow(), nullptr);
    EXPECT_EQ(screen.getPowerUpWindow()->getTitleLabel()->getString(), "Game Over");
    EXPECT_EQ(screen.getWinWindow(), nullptr);

    packs.writePack(0, levels::diagonal(2));
    PuzzleScene& second = openLevel(0, 0);
    // Clears one of two cells with one touch to spare. Such a board is neither won nor lost, so
    // the clock stays at 0 even after two seconds.
    tapCell({0, 0});
    driver.runFor(2);
    EXPECT_EQ(second.getTouchesLeft(), 1);
    EXPECT_FALSE(second.isLevelOver());
    EXPECT_EQ(second.getPowerUpWindow(), nullptr);
    EXPECT_FLOAT_EQ(second.getSettleTime(), 0);
}

TEST_F(PuzzlePlayTest, ALevelThatCannotBeReadLeavesAnEmptyScreenThatJudgesNothing) {
    // Pack 3 is missing; pack 4's levels hold only a wall, which a damaged record also gives.
    packs.writePack(4, TestLevel{{3, 3}, {{{1, 1}, 'W', 0}}, {}});
    const struct {
        int pack;
        const char* label;
    } cases[] = {{3, "Level 301"}, {4, "Level 401"}};
    PuzzleScene& screen = openLevel(0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Returns to a readable level before each case, so that the zero expected below has a
        // positive count to replace.
        screen.startPuzzle(0, 0);
        ASSERT_GT(screen.getTouchesLeft(), 0);
        screen.startPuzzle(c.pack, 0);
        EXPECT_EQ(screen.getTouchesLeft(), 0) << "no touches carried over from the last level";
        EXPECT_EQ(screen.getTouchesLabel()->getString(), "0 touches left");
        EXPECT_EQ(screen.getGrid(), nullptr);
        EXPECT_EQ(screen.getGridView(), nullptr);
        // Time passes both before and after the taps, because a missing board must neither break
        // the frame update nor be taken for a solved one.
        driver.runFor(1);
        driver.tap({320, 400});
        EXPECT_FALSE(screen.applyTapAt({0, 0}));
        driver.runFor(1);
        EXPECT_FALSE(screen.isLevelOver());
        EXPECT_EQ(screen.getWinWindow(), nullptr);
        EXPECT_EQ(screen.getPowerUpWindow(), nullptr);
        // The label comes from the pack and level numbers alone, so it is right even without a
        // board: 3 * 100 + 0 + 1 = 301.
        EXPECT_EQ(screen.getLevelLabel()->getString(), c.label);
    }
}

TEST_F(PuzzlePlayTest, NextLevelRunsAcrossPacksAndLeavesAfterTheLastOne) {
    PuzzleScene& screen = openLevel(0, 98);
    struct Step {
        int pack;
        int level;
    };
    // Starting from level 98, the steps cross the end of pack 0, where the level returns to 0 and
    // the pack goes up by one.
    for (const Step expected : {Step{0, 99}, Step{1, 0}, Step{1, 1}}) {
        screen.nextPuzzle();
        EXPECT_EQ(screen.getPack(), expected.pack);
        EXPECT_EQ(screen.getLevel(), expected.level);
    }
    // The root and one puzzle scene: advancing reuses the scene instead of stacking a new one for
    // each level.
    EXPECT_EQ(engine::Director::getInstance().getSceneStackSize(), 2u);

    // Level 99 of pack 15 has no successor, so going on leaves the puzzle; the running scene is
    // checked after a step.
    screen.startPuzzle(15, 99);
    screen.nextPuzzle();
    driver.step();
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), scene) << "back to the root";
}

TEST_F(PuzzlePlayTest, TheBoardIsFramedBetweenTheBannerAndTheTopBar) {
    for (int i = 0; i < 20; ++i) {
        config().finishedPuzzle(0, 50, false);
    }
    // Banner height and frame size are set before the level opens, so the scene meets them from
    // its first layout.
    ads.bannerHeight = 100;
    engine::Director::getInstance().setFrameSize({640, 1136});
    PuzzleScene& screen = openLevel(0, 0);
    driver.step();
    // The band starts at 130, 30 above the banner's 100, and ends at 130 + 851 = 981, leaving 155
    // of the 1136 for the top.
    EXPECT_EQ(screen.getCamera().getVisibilityRect(), engine::Rect(0, 130, 640, 851));

    // The board's world rectangle sits in the middle of that band.
    const Grid& board = *screen.getGrid();
    const Vec2 low = screen.getGridView()->convertToWorldSpace(
        {static_cast<float>(board.getWorldMin().x), static_cast<float>(board.getWorldMin().y)});
    const Vec2 high = screen.getGridView()->convertToWorldSpace(
        {static_cast<float>(board.getWorldMax().x), static_cast<float>(board.getWorldMax().y)});
    // The board fills the full width of 640, so only the height has slack, and its middle must lie
    // at 130 + 425.5 = 555.5.
    EXPECT_NEAR(low.x, 0, 0.01f);
    EXPECT_NEAR(high.x, 640, 0.01f);
    EXPECT_NEAR((low.y + high.y) / 2, 130 + 851 / 2.0f, 0.01f);
}

TEST_F(PuzzlePlayTest, BackKeyAndMenuButtonLeaveTheLevelAndTheBannerGoes) {
    for (int i = 0; i < 20; ++i) {
        config().finishedPuzzle(0, 50, false);
    }
    openLevel(0, 0);
    EXPECT_FALSE(ads.callsOf("cache").empty()) << "the puzzle banner was asked for";
    // Forgets the calls made while opening, so the hide calls counted below belong to leaving.
    ads.calls.clear();
    driver.pressKey(engine::KeyCode::Back);
    driver.step();
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), scene);
    EXPECT_TRUE(played("medias/sounds/kick.ogg"));
    EXPECT_EQ(ads.callsOf("hide").size(), 2u);

    PuzzleScene& again = openLevel(0, 0);
    // The scene has no getter for the menu button, so it is found as the button in the top bar
    // that is neither hint nor restart. The loop keeps the last match; another button added to the
    // bar has to be excluded here too.
    engine::Button* menu = nullptr;
    for (engine::Node* child : again.getTopBar()->getChildren()) {
        auto* button = dynamic_cast<engine::Button*>(child);
        if (button != nullptr && button != again.getHintButton() &&
            button != again.getRestartButton()) {
            menu = button;
        }
    }
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPosition(), Vec2(36, -35));
    // The back key has already played the same sound, which would satisfy the check below without
    // any click.
    audio.played.clear();
    press(*menu);
    EXPECT_TRUE(played("medias/sounds/kick.ogg")) << "the menu button clicks like every other";
    driver.step();
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), scene);
}

TEST_F(PuzzlePlayTest, ABombPlacesAnElectricCellWithoutATouchAndTintsTheBackground) {
    packs.writePack(0, levels::diagonal(2));
    PuzzleScene& screen = openLevel(0, 0);
    // Gives the player enough to pay for the bomb.
    config().addHints(20);
    screen.showPowerUpWindow(false);
    screen.useBomb();
    screen.closePowerUpWindow();
    ASSERT_TRUE(screen.isBombMode());
    driver.step();
    EXPECT_EQ(screen.getBackground()->getRequestedColor(), (engine::Color3B{67, 0, 110}));

    // A tap outside the grid is refused and keeps the bomb in hand, so a miss does not waste the
    // purchase.
    EXPECT_FALSE(screen.applyTapAt({5, 5})) << "off the board";
    EXPECT_TRUE(screen.isBombMode());
    audio.played.clear();
    tapCell({0, 0});
    EXPECT_FALSE(screen.isBombMode());
    // The bomb replaces the normal atom that stood on the cell, so the grid has to be asked again
    // after the tap.
    const auto* bomb =
        dynamic_cast<const ElectricAtom*>(screen.getGrid()->getAtomAtGridPos({0, 0}));
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->getLife(), 1);
    // Both touches of the two-step level remain: placing the bomb is not a move, and the tap plays
    // no sound either.
    EXPECT_EQ(screen.getTouchesLeft(), 2);
    EXPECT_TRUE(audio.played.empty());
    driver.step();
    // Once the bomb is placed the background is asked to return to its normal colour.
    EXPECT_EQ(screen.getBackground()->getRequestedColor(), (engine::Color3B{0, 0, 30}));
}

} // namespace
