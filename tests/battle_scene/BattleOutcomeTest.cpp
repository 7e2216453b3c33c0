/*
 * Plays whole battles to their end and checks what follows: the reward, the counters, the end
 * window, the menu and the advertisements. The small sketched boards are decided by player 1's
 * first touch, so a test picks the winner by picking the board and the cell. Waiting for
 * getEndWindow to become non-null marks the end of a battle, and rewards are measured as the
 * change in getHintsNbr. The screen sits on the director's stack above the fixture's root, so a
 * stack size of 1 means that the battle has been left.
 */
#include "BattleFixture.h"
#include "engine/core/Director.h"
#include "engine/media/nodes/Label.h"
#include "model/Grid.h"
#include "windows/BattleEndWindow.h"
#include "windows/DialogWindow.h"
#include "windows/WindowBackground.h"

#include <gtest/gtest.h>

namespace {

using BattleOutcomeTest = BattleFixture;

// Player 1's touch at (1, 0) takes both cells of player 2: player 1 wins.
const std::vector<std::string> oneTouchWin = {"b2 a1 b2"};

// Player 1's touch at (0, 0) bursts their only cell against the wall: the seat with the letter
// holds the board and wins.
std::vector<std::string> oneTouchLossTo(char seat) {
    // Seat 'b' gives the row "a1 # b1 b1", and 'd' gives "a1 # d1 d1".
    const std::string cell = std::string(1, seat) + "1";
    return {"a1 # " + cell + " " + cell};
}

// Entry i describes seat i + 1, that is players 2 to 4. Player 1 is not listed, since the tests
// make that seat's moves by touch.
struct Seats {
    ConfigManager::PlayerType type[3];
    AI::AILevel level[3];
};

TEST_F(BattleOutcomeTest, PlayerOneEarnsZorbsByTheStrengthOfTheComputerOpponents) {
    using enum ConfigManager::PlayerType;
    struct Case {
        const char* what;
        Seats seats;
        // The winner's seat letter.
        char winner;
        // The ZORBs expected, checked both as the rise in the balance and as the value in the last
        // analytics event.
        int reward;
    };
    // Unused and human seats carry a level too, and it must not count: an expert and a person pay
    // 2 although both are set to Expert, while two computer experts pay 3. The reward follows the
    // seats set up, not the cells on the sketch, where player 2 is the only opponent in the
    // winning board.
    const Case cases[] = {
        {"two experts beaten",
         {{Computer, Computer, None}, {AI::Expert, AI::Expert, AI::Easy}},
         'a',
         3},
        {"an expert and a hard one beaten",
         {{Computer, Computer, None}, {AI::Expert, AI::Hard, AI::Easy}},
         'a',
         2},
        {"an expert and a person beaten",
         {{Computer, Human, None}, {AI::Expert, AI::Expert, AI::Easy}},
         'a',
         2},
        {"people only, won", {{Human, None, Human}, {AI::Expert, AI::Expert, AI::Expert}}, 'a', 0},
        {"people only, lost", {{Human, None, None}, {AI::Easy, AI::Easy, AI::Easy}}, 'b', 0},
        {"lost to the computer", {{None, None, Computer}, {AI::Easy, AI::Easy, AI::Easy}}, 'd', 1},
    };
    for (const Case& c : cases) {
        // All three seats are set each time, because the configuration lives on from one case to
        // the next.
        for (int i = 0; i < 3; ++i) {
            seat(i + 1, c.seats.type[i], c.seats.level[i]);
        }
        // The counters also carry over between the cases, so each case compares against the values
        // it started with.
        const int balance = config().getHintsNbr();
        const int battles = config().getBattleCount();
        const int won = config().getWonBattleCount();
        const bool playerOneWins = c.winner == 'a';
        openSketch(playerOneWins ? oneTouchWin : oneTouchLossTo(c.winner));
        tapCell(playerOneWins ? Position{1, 0} : Position{0, 0});
        ASSERT_TRUE(runUntil([this] { return battle->getEndWindow() != nullptr; })) << c.what;
        // The letter turns into a seat index by its distance from 'a': 'd' gives 3, the fourth
        // player.
        EXPECT_EQ(battle->getWinner(), c.winner - 'a') << c.what;
        EXPECT_EQ(config().getHintsNbr() - balance, c.reward) << c.what;
        EXPECT_EQ(lastEvent(), "event Battle/Finished/ZORBs/" + std::to_string(c.reward)) << c.what;
        EXPECT_EQ(config().getBattleCount(), battles + 1) << c.what;
        EXPECT_EQ(config().getWonBattleCount(), won + (playerOneWins ? 1 : 0)) << c.what;
        EXPECT_EQ(battle->getTurnPhase(), BattleScene::GameEnded) << c.what;
        // Leaving the screen keeps battles from piling up on the stack; the step lets the change
        // of scene happen before the next case.
        engine::Director::getInstance().popScene();
        driver.step();
    }
}

TEST_F(BattleOutcomeTest, OnlyTheFirstThreeLossesInARowToTheComputerPay) {
    seat(1, ConfigManager::Computer, AI::Easy);
    // One screen serves all the rounds, since the streak of losses belongs to the battle scene and
    // would be lost with a new one.
    SketchedBattle* sketch = openSketch(oneTouchWin);
    // Plays one round and returns what it paid. The rows are set before newBattle because that is
    // when the board is drawn. Pressing replay at the end closes the window and starts another
    // battle, which the next call replaces with its own.
    const auto endWith = [&](int winner) {
        const int balance = config().getHintsNbr();
        sketch->setRows(winner == 0 ? oneTouchWin : oneTouchLossTo('b'));
        sketch->newBattle();
        tapCell(winner == 0 ? Position{1, 0} : Position{0, 0});
        // The check is an EXPECT because an ASSERT returns without a value, which a lambda
        // returning the payment cannot do.
        EXPECT_TRUE(runUntil([this] { return battle->getEndWindow() != nullptr; }));
        EXPECT_EQ(battle->getWinner(), winner);
        driver.runFor(0.3f);
        press(*battle->getEndWindow(), 0); // replay
        driver.runFor(0.6f);
        return config().getHintsNbr() - balance;
    };
    EXPECT_EQ(endWith(1), 1);
    EXPECT_EQ(endWith(1), 1);
    EXPECT_EQ(endWith(1), 1);
    EXPECT_EQ(battle->getLossStreak(), 3);
    // The streak already stands at 3, so a fourth loss pays nothing. The win after it pays 2 and
    // sets the streak to 0, and the next loss is then paid as a first one.
    EXPECT_EQ(endWith(1), 0);
    EXPECT_EQ(endWith(0), 2);
    EXPECT_EQ(battle->getLossStreak(), 0);
    EXPECT_EQ(endWith(1), 1) << "a win starts the streak again";

    // Coming back to the screen starts the streak again too.
    endWith(1);
    endWith(1);
    // The paid loss after the win and the two above bring the streak to 3 again. Covering the
    // screen with an empty scene and uncovering it has to clear that without a win.
    engine::Director::getInstance().pushScene(engine::Scene::create());
    driver.step();
    engine::Director::getInstance().popScene();
    driver.step();
    EXPECT_EQ(battle->getLossStreak(), 0);
}

TEST_F(BattleOutcomeTest, TheEndWindowNamesTheWinnerAndOffersAReplayOrTheWayBack) {
    // Enough battles for an interstitial, and long enough since the last one.
    for (int i = 0; i < 5; ++i) {
        config().increaseBattleCount(false);
    }
    // The clock is moved by hand, so the pause between advertisements passes without waiting.
    clock.advanceSeconds(200);
    // The advertisement has to be ready before the battle ends. The check after the replay then
    // expects exactly one showing, so neither the end nor the replay may ask twice.
    ads.makeAvailable(AdvertisingLayer::Network::Chartboost, "BattleEnded");

    openSketch(oneTouchWin);
    tapCell({1, 0});
    ASSERT_TRUE(runUntil([this] { return battle->getEndWindow() != nullptr; }));
    driver.runFor(0.2f);
    BattleEndWindow* window = battle->getEndWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getMessageLabel()->getString(), "Player 1 won!");
    EXPECT_EQ(window->getParent(), battle);
    EXPECT_EQ(window->getLocalZOrder(), 10000);
    EXPECT_EQ(window->getPosition(), engine::Vec2(320, 480));
    EXPECT_EQ(window->getScale(), 1.0f);
    EXPECT_EQ(battle->getWindowBackground()->getShowCount(), 1);

    // Replay: a new battle on a fresh copy of the board.
    const int clicks = countOf("medias/sounds/kick.ogg");
    // The click, the missing window and the fresh turn are checked with no extra frames run, so
    // the restart must be complete once the touch has been handled.
    press(*window, 0);
    EXPECT_EQ(countOf("medias/sounds/kick.ogg"), clicks + 1);
    EXPECT_EQ(battle->getEndWindow(), nullptr);
    EXPECT_EQ(battle->getTurnPhase(), BattleScene::WaitingForTap);
    EXPECT_EQ(battle->getCurrentPlayer(), 0);
    // Winning took both of player 2's cells, so finding two again shows that the board was drawn
    // anew. The count is of cells, not of their sizes: two "b2" cells give 2, not 4.
    EXPECT_EQ(battle->getGrid()->getNumberOfPlayerAtoms(1), 2);
    EXPECT_FALSE(battle->getPlayerState(0).hasPlayed);
    EXPECT_EQ(std::count(analytics.dispatched.begin(), analytics.dispatched.end(),
                         "event Battle/Replay//0"),
              1);
    EXPECT_EQ(ads.callsOf("show"), std::vector<std::string>{"show Chartboost BattleEnded"});
    EXPECT_FALSE(config().shouldAskForPuzzleTutorial());
    // The window is already gone from the battle, but its background gets 0.6 seconds to
    // disappear.
    driver.runFor(0.6f);
    EXPECT_EQ(battle->getWindowBackground()->getShowCount(), 0);
    EXPECT_FALSE(battle->getWindowBackground()->isVisible());

    // Back: the screen leaves.
    tapCell({1, 0});
    ASSERT_TRUE(runUntil([this] { return battle->getEndWindow() != nullptr; }));
    driver.runFor(0.2f);
    // The stack holds the fixture's root and the battle; going back leaves the root alone.
    ASSERT_EQ(engine::Director::getInstance().getSceneStackSize(), 2u);
    press(*battle->getEndWindow(), 1);
    driver.step();
    EXPECT_EQ(engine::Director::getInstance().getSceneStackSize(), 1u);
}

TEST_F(BattleOutcomeTest, TheMenuAsksBeforeLeavingWhileTheBattleGoesOn) {
    seat(1, ConfigManager::Computer, AI::Easy);
    // No sketch is used here, so the battle runs on the selected board, where one touch on an
    // empty cell passes the turn to the computer.
    open();
    tapCell({2, 2});
    driver.step();
    ASSERT_EQ(battle->getCurrentPlayer(), 1);

    // The menu button, at the top left of the bar.
    const int clicks = countOf("medias/sounds/kick.ogg");
    // Heights count from the bottom of the 960 unit screen, so this point lies 35 units below the
    // top edge.
    driver.tap({36, 960 - 35});
    EXPECT_EQ(countOf("medias/sounds/kick.ogg"), clicks + 1);
    DialogWindow* menu = battle->getMenuWindow();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getSize(), engine::Size(512, 175));
    EXPECT_FALSE(menu->isTitleVisible());
    EXPECT_EQ(menu->getTextLabel()->getString(), "Exit game?");
    EXPECT_EQ(menu->getButtonCaptions(), (std::vector<std::string>{"No", "Yes"}));

    // Behind the window the computer still plays, and the board takes no touch.
    driver.runFor(0.5f);
    // A single cell for player 2 shows that the computer made its move while the menu was open.
    EXPECT_EQ(battle->getGrid()->getNumberOfPlayerAtoms(1), 1);
    ASSERT_TRUE(settle());
    ASSERT_EQ(battle->getCurrentPlayer(), 0);
    // The computer has moved once and player 1 sits at (2, 2), so at most one of these two cells
    // can be taken and the other is sure to be free.
    const Position free =
        battle->getGrid()->getAtomAtGridPos({4, 7}) == nullptr ? Position{4, 7} : Position{0, 7};
    // The same cell is touched twice in this test. It stays empty now and accepts the atom once
    // the menu is closed, which shows that the window blocked the touch and not the cell.
    tapCell(free);
    EXPECT_EQ(battle->getGrid()->getAtomAtGridPos(free), nullptr);

    press(*menu, 0); // no
    EXPECT_EQ(battle->getMenuWindow(), nullptr);
    EXPECT_FALSE(config().shouldAskForPuzzleTutorial());
    driver.runFor(0.6f);
    tapCell(free);
    EXPECT_NE(battle->getGrid()->getAtomAtGridPos(free), nullptr);

    // The back key opens the same question, once.
    driver.pressKey(engine::KeyCode::Back);
    // The second key press arrives while the question is open. A background count of 1 shows that
    // no second window was stacked on the first.
    driver.pressKey(engine::KeyCode::Back);
    ASSERT_NE(battle->getMenuWindow(), nullptr);
    EXPECT_EQ(battle->getWindowBackground()->getShowCount(), 1);
    driver.runFor(0.3f);
    press(*battle->getMenuWindow(), 1); // yes
    driver.step();
    EXPECT_EQ(engine::Director::getInstance().getSceneStackSize(), 1u);
}

TEST_F(BattleOutcomeTest, ABannerStaysBelowTheBoardWhileTheScreenRuns) {
    for (int i = 0; i < 10; ++i) {
        config().increaseBattleCount(false);
    }
    // The banner is made available before the battle opens, because the check right after open
    // expects it to be showing already.
    ads.makeAvailable(AdvertisingLayer::Network::AdMob, "BattleBanner");
    open();
    EXPECT_EQ(ads.callsOf("show"), std::vector<std::string>{"show AdMob BattleBanner"});
    // 50 units of banner and a margin of 30 under the board, 80 units of bar above it.
    EXPECT_EQ(battle->getCamera().getVisibilityRect(), engine::Rect(0, 80, 640, 800));

    // Popping the screen is what hides the banners, one step later.
    engine::Director::getInstance().popScene();
    driver.step();
    EXPECT_EQ(ads.callsOf("hide").size(), 2u) << "both battle and puzzle banners hidden";
}

} // namespace
