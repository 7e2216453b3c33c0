/*
 * Checks the text and buttons of the puzzle screen's bar, once in English and once in French. Each
 * test writes its level, opens the screen through openInLanguage(), then plays, buys or restarts
 * and compares the labels with the wording of the current language. The order matters: the
 * language has to be set before the configuration is created again, and ZORBs are added after
 * that, to the new configuration. Pictures are saved along the way under names that carry the
 * language.
 */
#include "PuzzleSceneFixture.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/widgets/Button.h"
#include "scenes/PuzzleScene.h"
#include "windows/PuzzleLostWindow.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// What a player reads and uses on the puzzle screen's bar, in English and in French, each
// drawn into a picture named after the test and the language.
class PuzzleTopBarTest : public PuzzleSceneTest, public testing::WithParamInterface<const char*> {
protected:
    PuzzleScene& openInLanguage(int pack, int level) {
        language.language = GetParam();
        // Drops the manager made under the previous language. The next call creates another, which
        // picks up the language set above.
        ConfigManager::destroy();
        // The game loads the catalogue at start-up, before any screen.
        ConfigManager::getSingletonPtr();
        return openLevel(pack, level);
    }
    // The parameter is a plain character pointer; making a string of it compares the text rather
    // than the addresses.
    bool french() const { return std::string(GetParam()) == "fr"; }
    std::string picture(const std::string& name) const {
        return "puzzle-" + name + "-" + GetParam() + ".png";
    }
    static std::string textOf(const engine::Label* label) { return label->getString(); }
};

TEST_P(PuzzleTopBarTest, TheTouchesLeftTakeTheirCountsFormAndTheBalanceStandsBeside) {
    packs.writePack(0, levels::diagonal(2));
    PuzzleScene& screen = openInLanguage(0, 0);
    driver.step();
    EXPECT_EQ(textOf(screen.getTouchesLabel()), french() ? "2 coups restants" : "2 touches left");
    EXPECT_EQ(textOf(screen.getBalanceLabel()), "5@");
    tapCell({0, 0});
    runUntilStill();
    // French and English both change the noun at one, so the step from 2 to 1 checks the singular
    // form as well as the count.
    EXPECT_EQ(textOf(screen.getTouchesLabel()), french() ? "1 coup restant" : "1 touch left");
    captureRunningScreen(picture("touches-and-balance"));
    config().addHints(3);
    driver.step();
    EXPECT_EQ(textOf(screen.getBalanceLabel()), "8@") << "ZORBs earned show at once";
}

TEST_P(PuzzleTopBarTest, TheBalanceCountsTheCoinsOfAWinAsTheyLand) {
    packs.writePack(0, levels::diagonal(1));
    // Level 6's first solve at the first try without power-ups earns 2 ZORBs.
    PuzzleScene& screen = openInLanguage(0, 5);
    tapCell({0, 0});
    runUntilStill();
    driver.runFor(0.25f);
    ASSERT_NE(screen.getWinWindow(), nullptr);
    // The saved balance has the full reward, 5 + 2 = 7, as soon as the window is up. The label
    // trails behind it, gaining one for each coin that lands.
    EXPECT_EQ(config().getHintsNbr(), 7);
    EXPECT_EQ(textOf(screen.getBalanceLabel()), "5@") << "the coins have not landed";
    driver.runFor(1.05f);
    EXPECT_EQ(textOf(screen.getBalanceLabel()), "6@");
    captureRunningScreen(picture("reward-landing"));
    // The coins set off 0.3 s apart, so this wait brings in the second one.
    driver.runFor(0.3f);
    EXPECT_EQ(textOf(screen.getBalanceLabel()), "7@");
}

TEST_P(PuzzleTopBarTest, AnArmedBombSaysWhatToDoAndIsNotOfferedAgain) {
    packs.writePack(0, levels::diagonal(2));
    PuzzleScene& screen = openInLanguage(0, 0);
    // 25 ZORBs in all. After a bomb at 6 there are 19 left, so the refusal of a second one below
    // is due to the armed bomb and not to the balance.
    config().addHints(20);
    press(*screen.getHintButton());
    driver.runFor(0.3f);
    ASSERT_NE(screen.getPowerUpWindow(), nullptr);
    ASSERT_TRUE(screen.getPowerUpWindow()->getBombItem()->isEnabled());
    press(*screen.getPowerUpWindow()->getBombItem());
    driver.runFor(0.6f);
    ASSERT_TRUE(screen.isBombMode());
    EXPECT_EQ(textOf(screen.getTouchesLabel()),
              french() ? "Touche une case pour poser la bombe" : "Touch a spot to place the bomb");
    captureRunningScreen(picture("bomb-armed"));

    // A second bomb while this one waits would be paid for nothing.
    press(*screen.getHintButton());
    driver.runFor(0.3f);
    ASSERT_NE(screen.getPowerUpWindow(), nullptr);
    EXPECT_FALSE(screen.getPowerUpWindow()->isBombEnabled());
    EXPECT_FALSE(screen.getPowerUpWindow()->getBombItem()->isEnabled());
    screen.closePowerUpWindow();
    driver.runFor(0.6f);

    tapCell({1, 1});
    // Placing the bomb ends the mode at once and costs no touch: the label returns to the same 2
    // as before.
    EXPECT_FALSE(screen.isBombMode());
    EXPECT_EQ(textOf(screen.getTouchesLabel()), french() ? "2 coups restants" : "2 touches left");
}

TEST_P(PuzzleTopBarTest, RestartStartsTheLevelAgainAndCountsTheTryAsAnAttempt) {
    packs.writePack(0, levels::diagonal(3));
    PuzzleScene& screen = openInLanguage(0, 0);
    ASSERT_TRUE(screen.getRestartButton()->isVisible());
    // On an untouched board the button must not record an attempt; the second press, after a real
    // tap, must.
    press(*screen.getRestartButton());
    EXPECT_EQ(config().getPuzzleAttemps(0, 0), 0) << "nothing played, nothing counted";

    config().addHints(20);
    screen.showPowerUpWindow(false);
    screen.useHint();
    screen.closePowerUpWindow();
    driver.runFor(0.6f);
    tapCell({2, 2});
    driver.step(5);
    EXPECT_EQ(screen.getTouchesLeft(), 2);
    press(*screen.getRestartButton());
    driver.step();
    EXPECT_EQ(screen.getTouchesLeft(), 3);
    EXPECT_EQ(config().getPuzzleAttemps(0, 0), 1);
    // The hint was bought before the restart, so losing its mark would make the player pay for the
    // same step twice.
    EXPECT_EQ(screen.getHintsShown(), 1) << "the hint paid for is laid again";
    EXPECT_EQ(screen.getGrid()->getNumberOfAtomsToExplode(), 3) << "a fresh board";
    EXPECT_EQ(textOf(screen.getTouchesLabel()), french() ? "3 coups restants" : "3 touches left");
    captureRunningScreen(picture("restarted"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PuzzleTopBarTest, testing::Values("en", "fr"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Names each run by its language, "en" or "fr", instead of by a
                             // number.
                             return std::string(info.param);
                         });

} // namespace
