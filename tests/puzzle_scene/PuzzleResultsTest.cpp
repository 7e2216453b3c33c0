/*
 * Plays out what follows a level's end on the puzzle screen: the win window with its statistics,
 * reward and extra lines, and the power-up window that also serves as the game-over window. Some
 * tests call the screen's verdict methods directly, while others tap cells and run the clock so
 * that the verdict arrives by itself. Results are read back from three places: the labels and
 * buttons of the open window, the saved progress and ZORB balance in config(), and the last
 * reported event. Windows animate in and out, so a test lets time pass before it touches the next
 * one.
 */
#include "PuzzleSceneFixture.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/widgets/Button.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "scenes/PuzzleScene.h"
#include "windows/PuzzleLostWindow.h"
#include "windows/PuzzleWinWindow.h"
#include "windows/WindowBackground.h"

#include <gtest/gtest.h>

namespace {

using engine::TouchPhase;
using Network = AdvertisingLayer::Network;

class PuzzleResultsTest : public PuzzleSceneTest {
protected:
    // The verdict on a level solved at once, the window closed again; what the window showed.
    std::string solve(PuzzleScene& screen, int pack, int level) {
        // Starting the level first gives each call a fresh board, so one screen can serve a whole
        // table of levels. The text is copied before closing, because the window may not outlive
        // closeWinWindow.
        screen.startPuzzle(pack, level);
        screen.onGridSolved();
        PuzzleWinWindow* window = screen.getWinWindow();
        const std::string stats = window != nullptr ? window->getStatsLabel()->getString() : "";
        screen.closeWinWindow();
        return stats;
    }
    // The two statistics, then the extra text after a line of its own: every line of that
    // text follows a line break.
    static std::string statsWith(const std::string& extra) {
        const std::string stats = "Attempts: 1\nPower-Ups: 0";
        // Extra text that begins with a break of its own leaves an empty line: "\nLevel-up!" gives
        // "Power-Ups: 0", a blank line, then "Level-up!".
        return extra.empty() ? stats : stats + "\n" + extra;
    }
    // Lets the windows open and close, and their buttons become touchable.
    void settle() { driver.runFor(0.6f); }
};

TEST_F(PuzzleResultsTest, AFirstSolvePaysByRankAndCountsDownToTheNextMilestone) {
    PuzzleScene& screen = openLevel(0, 0);
    // Unlocked beforehand, so that the battle mode line cannot take the place of a countdown in
    // the rows below.
    config().unlockBattleMode();
    struct Case {
        int level;
        int rank;
        int reward;
        std::string extra;
    };
    // Levels count from 0 and the reward is 3 minus the rank. The countdown is the distance to the
    // next milestone: level 2 is 7 short of 9, level 30 is 9 short of 39, level 95 is 4 short of
    // 99. Level 20 is 19 short of 39, too far for a line.
    const Case cases[] = {
        {2, 2, 1, "\n7 before level-up"},  {5, 1, 2, "\n4 before level-up"},
        {9, 1, 2, "\nLevel-up!"},          {20, 1, 2, ""},
        {30, 0, 3, "\n9 before level-up"}, {35, 0, 3, "\n4 before level-up"},
        {89, 0, 3, "\nLevel-up!"},         {95, 0, 3, "\n4 before pack end"},
        {99, 0, 3, "\nPack 1 finished!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The balance carries over from row to row, so each reward is measured against the value
        // just before its own solve.
        const int before = config().getHintsNbr();
        EXPECT_EQ(solve(screen, 0, c.level), statsWith(c.extra));
        EXPECT_EQ(config().getPuzzleRank(0, c.level), c.rank);
        EXPECT_EQ(config().getHintsNbr(), before + c.reward);
        EXPECT_EQ(config().getPuzzleStatus(0, c.level), 2);
        EXPECT_TRUE(config().wasSolvedWithoutPowerup(0, c.level));
        // The last field of the event carries the ZORBs paid, so level 2 reports 1 and level 99
        // reports 3.
        EXPECT_EQ(events().back(), "Puzzle/Solved/Pack 0 - Level " + std::to_string(c.level) + "/" +
                                       std::to_string(c.reward));
    }
}

TEST_F(PuzzleResultsTest, BattleModeAndTheNextPackOpenWithTheirOwnLines) {
    PuzzleScene& screen = openLevel(0, 0);
    // Level 13 is 39 - 13 = 26 levels from the milestone, so no countdown shows, and battle mode
    // is still locked after it.
    EXPECT_EQ(solve(screen, 0, 13), statsWith("")) << "26 levels to go";
    EXPECT_FALSE(config().isBattleModeUnlocked());
    // Level 14 would count down to 39 from too far anyway; the line makes sure of it.
    EXPECT_EQ(solve(screen, 0, 14), statsWith("\nBattle mode unlocked!"));
    EXPECT_TRUE(config().isBattleModeUnlocked());

    // Fills pack 0 up to its last level. Levels 13 and 14 already have status 2 from the solves
    // above and are left alone.
    for (int level = 0; level < 99; ++level) {
        if (config().getPuzzleStatus(0, level) != 2) {
            config().finishedPuzzle(0, level, true);
        }
    }
    // With 99 of the 100 levels solved the next pack is still closed, so the change below comes
    // from the last solve.
    ASSERT_EQ(config().getPuzzlePackStatus(1), 0);
    // Both lines appear together, the unlocked pack first. Packs are numbered from 1 on screen, so
    // index 0 reads "Pack 1".
    EXPECT_EQ(solve(screen, 0, 99), statsWith("\nPack 2 unlocked!\nPack 1 finished!"));
    EXPECT_EQ(config().getPuzzlePackStatus(1), 1);

    // The last pack has none to open.
    for (int level = 0; level < 99; ++level) {
        config().finishedPuzzle(15, level, true);
    }
    EXPECT_EQ(solve(screen, 15, 99), statsWith("\nPack 16 finished!"));
}

TEST_F(PuzzleResultsTest, ASolvedLevelPaysOnceMoreForItsFirstSolveWithoutPowerUps) {
    PuzzleScene& screen = openLevel(0, 0);
    config().unlockBattleMode();
    config().finishedPuzzle(0, 3, true);
    // The level is now solved with one power-up on its record, which leaves the solve without
    // power-ups still to be earned.
    config().usedPowerUp(0, 3);
    ASSERT_FALSE(config().wasSolvedWithoutPowerup(0, 3));
    const int before = config().getHintsNbr();

    // "Power-Ups: 1" is the count kept for the level, not for this try. This try used none, so it
    // earns the extra ZORB and the "Perfect!" line.
    EXPECT_EQ(solve(screen, 0, 3), "Attempts: 1\nPower-Ups: 1\n\nPerfect!");
    EXPECT_EQ(config().getHintsNbr(), before + 1);
    EXPECT_TRUE(config().wasSolvedWithoutPowerup(0, 3));
    // The same solve a second time pays nothing and drops the line. Attempts stay at 1 too:
    // solving a level that is already solved adds none.
    EXPECT_EQ(solve(screen, 0, 3), "Attempts: 1\nPower-Ups: 1");
    EXPECT_EQ(config().getHintsNbr(), before + 1);
    EXPECT_EQ(events().back(), "Puzzle/Solved/Pack 0 - Level 3/0");
}

TEST_F(PuzzleResultsTest, AFailureCountsAnAttemptAndOffersTheGameOverWindow) {
    PuzzleScene& screen = openLevel(0, 0);
    screen.onGridFailed();
    EXPECT_TRUE(screen.isLevelOver());
    EXPECT_EQ(config().getPuzzleAttemps(0, 0), 1);
    // Status 1 marks a level that was tried and lost; a solved level has 2 and a skipped one 3.
    EXPECT_EQ(config().getPuzzleStatus(0, 0), 1);
    EXPECT_EQ(events().back(), "Puzzle/Failed/Pack 0 - Level 0/0");
    PuzzleLostWindow* window = screen.getPowerUpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getMessageLabel()->getString(), "No more touches!");
    EXPECT_TRUE(window->getReplayButton()->isVisible());
    // After a loss the replay button stands in for the close button, so the player cannot close
    // the window and return to a finished board.
    EXPECT_FALSE(window->getCloseButton()->isVisible());
    EXPECT_EQ(window->getPosition(), engine::Vec2(320, 480));
    EXPECT_EQ(window->getLocalZOrder(), 10000);
    EXPECT_EQ(screen.getWindowBackground()->getShowCount(), 1);
    // The window opens at scale 0 and grows to full size while time runs, hence a check on each
    // side of settle().
    EXPECT_FLOAT_EQ(window->getScale(), 0);
    settle();
    EXPECT_FLOAT_EQ(window->getScale(), 1);

    // Asking again while a window is open keeps the same window, and the background is not shown a
    // second time. A second show would need a second hide before the dimming lifts.
    screen.showPowerUpWindow(false);
    EXPECT_EQ(screen.getPowerUpWindow(), window) << "one at a time";
    EXPECT_EQ(screen.getWindowBackground()->getShowCount(), 1);
}

TEST_F(PuzzleResultsTest, TheVerdictReplacesAPowerUpWindowOpenedWhileTheLastTouchPlayedOut) {
    config().addHints(20);
    PuzzleScene& screen = openLevel(0, 0);
    tapCell({1, 0});
    // Pressed right after the losing tap, before the verdict is in, so the window that opens here
    // is the ordinary power-up window.
    press(*screen.getHintButton());
    ASSERT_NE(screen.getPowerUpWindow(), nullptr);
    driver.runFor(0.5f);
    // Fetched again after the wait, since the verdict has put a different window in place of the
    // one opened above.
    const PuzzleLostWindow* lost = screen.getPowerUpWindow();
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->getTitleLabel()->getString(), "Game Over");
    EXPECT_TRUE(lost->getReplayButton()->isVisible());
    settle();
    // One show left means that the replaced window gave back its own; otherwise the dimming would
    // outlast the game-over window.
    EXPECT_EQ(screen.getWindowBackground()->getShowCount(), 1);

    press(*lost->getReplayButton());
    settle();
    // The same race with a winning tap: the power-up window opens first, then the win takes its
    // place.
    tapCell({0, 0});
    press(*screen.getHintButton());
    ASSERT_NE(screen.getPowerUpWindow(), nullptr);
    driver.runFor(1);
    EXPECT_NE(screen.getWinWindow(), nullptr);
    EXPECT_EQ(screen.getPowerUpWindow(), nullptr) << "no stale prices left over the next level";
    settle();
    EXPECT_EQ(screen.getWindowBackground()->getShowCount(), 1);
}

TEST_F(PuzzleResultsTest, ThePowerUpWindowIsPricedAndFilledFromTheLevel) {
    struct Case {
        int cells;
        int hintsShown;
        int hintStep;
        bool bomb;
        int hintCost;
        int bombCost;
        int oneMoreCost;
    };
    // The hint price falls as the board grows (6 for one cell, 5 for two or three, 4 for four);
    // the bomb costs one more and the extra touch two more. The step offered is the number shown
    // plus one, as long as fewer than cells - 1 are shown. With 4 cells and 3 hints shown it is 0,
    // as it is for a single cell, so the final step is not sold.
    const Case cases[] = {
        {1, 0, 0, false, 6, 7, 8}, {2, 0, 1, true, 5, 6, 7}, {3, 1, 2, true, 5, 6, 7},
        {4, 0, 1, true, 4, 5, 6},  {4, 3, 0, true, 4, 5, 6},
    };
    // Plenty for all the hints bought below, so a disabled hint tile means that no step is left,
    // not that ZORBs are short.
    config().addHints(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cells) + " cells, " + std::to_string(c.hintsShown) +
                     " marked");
        packs.writePack(0, levels::diagonal(c.cells));
        PuzzleScene& screen = openLevel(0, 0);
        // Buys hints one at a time through the window, which brings the level to the state the row
        // describes.
        for (int i = 0; i < c.hintsShown; ++i) {
            screen.showPowerUpWindow(false);
            screen.useHint();
            screen.closePowerUpWindow();
        }
        ASSERT_EQ(screen.getHintsShown(), c.hintsShown);
        screen.showPowerUpWindow(false);
        const PuzzleLostWindow& window = *screen.getPowerUpWindow();
        EXPECT_EQ(window.getHintStep(), c.hintStep);
        EXPECT_EQ(window.getHintStepLabel()->getString(),
                  c.hintStep > 0 ? std::to_string(c.hintStep) : "");
        EXPECT_TRUE(window.isOneMoreEnabled());
        EXPECT_EQ(window.isBombEnabled(), c.bomb);
        EXPECT_FALSE(window.isSkipEnabled());
        EXPECT_EQ(window.getHintCost(), c.hintCost);
        EXPECT_EQ(window.getBombCost(), c.bombCost);
        EXPECT_EQ(window.getOneMoreCost(), c.oneMoreCost);
        EXPECT_EQ(window.getSkipCost(), 5);
        EXPECT_EQ(window.getTitleLabel()->getString(), "Power-Up");
        // The tile's enabled state is read after a frame has run, unlike the values above, which
        // hold as soon as the window is open.
        driver.step();
        EXPECT_EQ(window.getHintItem()->isEnabled(), c.hintStep > 0);
        // Takes this row's screen off before the next row writes its own pack and opens another;
        // the step lets the change of scene happen.
        engine::Director::getInstance().popScene();
        driver.step();
    }
}

TEST_F(PuzzleResultsTest, SkippingIsOfferedFromTheEleventhAttemptOfAnUnsolvedLevel) {
    PuzzleScene& screen = openLevel(0, 0);
    // Nine failures go straight into the saved progress; the two that matter are played through
    // the screen, so that the window is filled after each.
    for (int i = 0; i < 9; ++i) {
        config().finishedPuzzle(0, 0, false);
    }
    screen.onGridFailed(); // the tenth
    EXPECT_FALSE(screen.getPowerUpWindow()->isSkipEnabled());
    screen.closePowerUpWindow();
    screen.replayPuzzle();
    screen.onGridFailed(); // the eleventh
    EXPECT_TRUE(screen.getPowerUpWindow()->isSkipEnabled());
    screen.closePowerUpWindow();

    // The eleven failures still stand here, so a solved status alone is enough to withdraw the
    // offer.
    config().finishedPuzzle(0, 0, true);
    screen.showPowerUpWindow(false);
    EXPECT_FALSE(screen.getPowerUpWindow()->isSkipEnabled()) << "solved already";
}

TEST_F(PuzzleResultsTest, WinWindowButtonsReplayGoOnOrShareAndEachMayBeFollowedByAnAd) {
    // Interstitials come after 30 wins and 120 seconds.
    for (int level = 40; level < 70; ++level) {
        config().finishedPuzzle(1, level, true);
    }
    clock.advanceSeconds(121);
    ads.makeAvailable(Network::Chartboost, "PuzzleSolved");
    social.loggedIn = true;
    PuzzleScene& screen = openLevel(0, 0);

    tapCell({0, 0});
    driver.runFor(1);
    // Holds the window past its closing, so that its missing parent can still be checked further
    // down.
    const engine::RefPtr<PuzzleWinWindow> window(screen.getWinWindow());
    ASSERT_NE(window.get(), nullptr);
    EXPECT_EQ(window->getTitleLabel()->getString(), "#1");
    // Cleared so that the first sound recorded next is the one the button makes.
    audio.played.clear();
    press(*window->getShareButton());
    EXPECT_EQ(audio.played.front(), "medias/sounds/kick.ogg");
    EXPECT_EQ(capture.paths.size(), 1u) << "the screenshot is shared";
    EXPECT_EQ(screen.getWinWindow(), window.get());
    EXPECT_EQ(ads.callsOf("show"), std::vector<std::string>{"show Chartboost PuzzleSolved"});

    ads.calls.clear();
    // Restarts the wait between ads, so the replay press falls inside it and must show none even
    // though one is available.
    config().resetAdTimer();
    press(*window->getReplayButton());
    // The screen lets go of the window at once, while the window itself still animates out. Its
    // parent and the dimming are therefore checked after settle().
    EXPECT_EQ(screen.getWinWindow(), nullptr);
    EXPECT_FALSE(screen.isLevelOver());
    EXPECT_EQ(screen.getTouchesLeft(), 1);
    EXPECT_NE(screen.getGrid()->getAtomAtGridPos({0, 0}), nullptr) << "the board is back";
    EXPECT_TRUE(ads.callsOf("show").empty()) << "paced: too soon after the last one";
    settle();
    EXPECT_EQ(screen.getWindowBackground()->getShowCount(), 0);
    EXPECT_FALSE(screen.getWindowBackground()->isVisible());
    EXPECT_EQ(window->getParent(), nullptr) << "it left the screen";

    tapCell({0, 0});
    driver.runFor(1);
    ASSERT_NE(screen.getWinWindow(), nullptr);
    press(*screen.getWinWindow()->getNextButton());
    EXPECT_EQ(screen.getLevel(), 1);
    EXPECT_EQ(screen.getWinWindow(), nullptr);
    EXPECT_EQ(events().back(), "Puzzle/Start/Pack 0 - Level 1/0");
}

TEST_F(PuzzleResultsTest, PowerUpWindowButtonsEarnOrSpendZorbsOrClose) {
    social.loggedIn = true;
    ads.makeAvailable(Network::Chartboost, "InGameHintReward");
    packs.writePack(0, levels::electricPairs(2));
    PuzzleScene& screen = openLevel(0, 0);
    config().addHints(10);

    press(*screen.getHintButton());
    ASSERT_NE(screen.getPowerUpWindow(), nullptr);
    EXPECT_EQ(events().back(), "Puzzle/PowerUp//0");
    PuzzleLostWindow* window = screen.getPowerUpWindow();
    settle();
    // The numbers are set by hand to choose which tile shows: the fourth argument is the skip
    // offer, and the call further down turns it off to bring up the share tile.
    window->setPowerUps(1, true, true, true, 6); // skipping on offer, to watch the video
    // The balance starts at 5 and gained 10, so spending 11 of the 15 leaves 4, the amount the
    // last check expects to find untouched.
    config().useHint(15 - 4);
    driver.step();
    ASSERT_TRUE(window->getVideoItem()->isVisible());
    press(*window->getVideoItem());
    EXPECT_EQ(ads.callsOf("show"), std::vector<std::string>{"show Chartboost InGameHintReward"});
    EXPECT_EQ(events().back(), "Puzzle/PowerUp_Rewarded//1");
    EXPECT_EQ(screen.getPowerUpWindow(), window);

    window->setPowerUps(1, true, true, false, 6);
    driver.step();
    ASSERT_TRUE(window->getShareItem()->isVisible());
    press(*window->getShareItem());
    EXPECT_EQ(social.calls.size(), 1u);
    // rfind with position 0 can match at the very start only, so this tests that the recorded call
    // begins with "link ".
    EXPECT_EQ(social.calls.front().rfind("link ", 0), 0u) << "the challenge is shared";
    EXPECT_EQ(events().back(), "Puzzle/PowerUp_Facebook//1");

    // Too few ZORBs for one more touch: the tile is disabled and a touch on it does nothing.
    screen.windowButtonClicked(window, 5, TouchPhase::Ended);
    EXPECT_EQ(screen.getPowerUpWindow(), window);
    EXPECT_EQ(screen.getTouchesLeft(), 2);

    press(*window->getCloseButton());
    EXPECT_EQ(screen.getPowerUpWindow(), nullptr);
    EXPECT_EQ(config().getHintsNbr(), 4) << "nothing spent";
}

TEST_F(PuzzleResultsTest, AfterALossHintAndBombReplayWhileOneMoreTouchPlaysOn) {
    packs.writePack(0, levels::electricPairs(2));
    config().addHints(100);
    PuzzleScene& screen = openLevel(0, 0);
    // Waits for a closing window to lift the dimming, which takes every touch meanwhile.
    const auto lose = [&] {
        settle();
        tapCell({1, 0});
        tapCell({3, 2});
        driver.runFor(0.5f);
        // ASSERT_NE needs a function that returns nothing, and on failure it leaves this lambda,
        // not the test around it.
        ASSERT_NE(screen.getPowerUpWindow(), nullptr);
        settle();
    };
    const auto lifeOf = [&](const Position& cell) {
        const auto* atom =
            dynamic_cast<const NormalAtom*>(screen.getGrid()->getAtomAtGridPos(cell));
        // An empty cell and an atom of another kind both give 0, so a positive result also proves
        // that a NormalAtom is there.
        return atom != nullptr ? atom->getLife() : 0;
    };

    lose();
    int balance = config().getHintsNbr();
    press(*screen.getPowerUpWindow()->getOneMoreItem());
    EXPECT_EQ(screen.getPowerUpWindow(), nullptr);
    // The three prices for this level, 5 for a hint, 6 for a bomb and 7 for one more touch, are
    // each checked against a balance taken just before the press.
    EXPECT_EQ(config().getHintsNbr(), balance - 7);
    EXPECT_EQ(screen.getTouchesLeft(), 1);
    EXPECT_FALSE(screen.isLevelOver());
    EXPECT_EQ(lifeOf({1, 0}), 3) << "the board plays on";
    EXPECT_EQ(events().back(), "Puzzle/PowerUp_OneMore//1");
    // Judged on the first still frame: the settle time was spent already.
    settle();
    tapCell({3, 2});
    driver.step(2);
    EXPECT_NE(screen.getPowerUpWindow(), nullptr);
    settle();

    balance = config().getHintsNbr();
    press(*screen.getPowerUpWindow()->getHintItem());
    EXPECT_EQ(config().getHintsNbr(), balance - 5);
    EXPECT_EQ(screen.getTouchesLeft(), 2) << "the level starts over";
    // Back to 4 from the 3 left by the earlier tap: the hint set up the board anew, where one more
    // touch had kept it.
    EXPECT_EQ(lifeOf({1, 0}), 4);
    EXPECT_EQ(screen.getHintsShown(), 1);
    EXPECT_EQ(events().back(), "Puzzle/PowerUp_Hint//1");

    lose();
    balance = config().getHintsNbr();
    press(*screen.getPowerUpWindow()->getBombItem());
    EXPECT_EQ(config().getHintsNbr(), balance - 6);
    EXPECT_EQ(screen.getTouchesLeft(), 2);
    EXPECT_TRUE(screen.isBombMode());
    settle();
    tapCell({1, 0});
    EXPECT_EQ(screen.getTouchesLeft(), 2) << "the bomb costs no touch";
    // This cell held a NormalAtom of life 4 after the restart; the bomb has turned it into an
    // electric atom.
    EXPECT_EQ(screen.getGrid()->getAtomAtGridPos({1, 0})->getType(), AtomType::Electric);
    // One extra touch, one hint and one bomb. The two restarts in between did not reset the count.
    EXPECT_EQ(config().getPuzzlePowerUps(0, 0), 3);
    EXPECT_EQ(screen.getPowerUpsUsed(), 3) << "replays keep the count of the level";
}

TEST_F(PuzzleResultsTest, TooFewZorbsStillRestartAHintOrBombAfterALoss) {
    PuzzleScene& screen = openLevel(0, 0);
    // Spends exactly the whole balance, so none of the power-ups below can be paid for.
    config().useHint(config().getHintsNbr());
    screen.showPowerUpWindow(true);
    // Pointers to member functions let one body run all three calls; the braced list requires them
    // to share one signature.
    for (const auto use :
         {&PuzzleScene::useHint, &PuzzleScene::useBomb, &PuzzleScene::useOneMoreTouch}) {
        // Uses up the single touch, so the touch found after the call must have been given back by
        // it.
        screen.applyTapAt({1, 0});
        ASSERT_EQ(screen.getTouchesLeft(), 0);
        (screen.*use)();
        EXPECT_EQ(screen.getTouchesLeft(), 1);
        EXPECT_EQ(screen.getHintsShown(), 0);
        EXPECT_FALSE(screen.isBombMode());
        driver.step();
    }
    // Three calls and still no power-up on record: nothing was bought.
    EXPECT_EQ(config().getPuzzlePowerUps(0, 0), 0);
}

TEST_F(PuzzleResultsTest, SkippingPaysFiveAndMovesOnMarkingTheLevelSkipped) {
    PuzzleScene& screen = openLevel(0, 0);
    // Ten failures on record make the loss played next the eleventh, the first that offers a skip.
    for (int i = 0; i < 10; ++i) {
        config().finishedPuzzle(0, 0, false);
    }
    tapCell({1, 0});
    driver.runFor(1);
    ASSERT_NE(screen.getPowerUpWindow(), nullptr);
    PuzzleLostWindow* window = screen.getPowerUpWindow();
    ASSERT_TRUE(window->getSkipItem()->isVisible());
    // The starting balance of 5 equals the price, which is enough; the skip then brings it to
    // exactly 0.
    EXPECT_TRUE(window->getSkipItem()->isEnabled());
    press(*window->getSkipItem());
    EXPECT_EQ(config().getPuzzleStatus(0, 0), 3);
    EXPECT_EQ(config().getHintsNbr(), 0);
    EXPECT_EQ(screen.getLevel(), 1);
    EXPECT_EQ(screen.getPowerUpWindow(), nullptr);
    EXPECT_EQ(events().back(), "Puzzle/PowerUp_Skip//1");
}

} // namespace
