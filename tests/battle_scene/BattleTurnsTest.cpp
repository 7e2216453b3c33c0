/*
 * Plays whole battles through BattleFixture: a test fills the seats, opens a catalogue board or a
 * sketched one, taps cells and runs frames until the chain reaction is over. Each accepted tap
 * moves the battle from WaitingForTap to ChainRunning, and from there to the next player's turn or
 * to GameWon and GameEnded. The checks read the turn, the winner and the player states back from
 * the battle after each step. Players are counted from 0 in the code but from 1 in the labels and
 * messages, so index 1 is "Player 2".
 */
#include "BattleFixture.h"
#include "engine/media/nodes/Label.h"
#include "model/Grid.h"
#include "model/PlayerAtom.h"
#include "model/PlayerColors.h"
#include "views/GridView.h"

#include <gtest/gtest.h>

namespace {

using BattleTurnsTest = BattleFixture;

// The owner of the player cell at the position, or -1.
int ownerAt(const BattleScene& battle, const Position& cell) {
    // The cast gives null both for an empty position and for a cell that is no player's, such as a
    // wall, so both come out as -1.
    const auto* atom = dynamic_cast<const PlayerAtom*>(battle.getGrid()->getAtomAtGridPos(cell));
    return atom != nullptr ? atom->getPlayer() : -1;
}

TEST_F(BattleTurnsTest, ABattleStartsOnACopyOfTheSelectedBoardWithPlayerOneToMove) {
    // walls is only compared with zero, and only the corner (0, 0) is looked at: the number itself
    // is not counted on the board.
    struct Case {
        int board;
        Position size;
        int walls;
    };
    // Board 6 has a blocking cell in each corner; there is no board 99, so an empty 5 × 8.
    for (const Case c : {Case{3, {4, 4}, 0}, Case{6, {5, 8}, 4}, Case{99, {5, 8}, 0}}) {
        config().selectBattleGrid(c.board);
        open();
        const Grid& grid = *battle->getGrid();
        EXPECT_EQ(grid.getSize(), c.size) << c.board;
        EXPECT_EQ(grid.getNumberOfAtomsToExplode(), 0) << c.board;
        // The null check has to come first, since an empty corner has no atom to ask for its type.
        const bool cornerWall = grid.getAtomAtGridPos({0, 0}) != nullptr &&
                                grid.getAtomAtGridPos({0, 0})->getType() == AtomType::Wall;
        EXPECT_EQ(cornerWall, c.walls > 0) << c.board;
        // Board 99 is not in the catalogue, so it has no original to compare with and this check
        // is skipped.
        if (const Grid* original = config().getBattleGrid(c.board)) {
            EXPECT_NE(&grid, original) << "a copy, not the catalogue's own board";
        }

        const auto* view = dynamic_cast<GridView*>(grid.getView());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getParent(), battle);
        EXPECT_TRUE(view->areGridDotsShown());
        EXPECT_EQ(battle->getCamera().getLayer(), view);
        EXPECT_EQ(battle->getCamera().getVisibilityRect(), engine::Rect(0, 0, 640, 880));

        EXPECT_EQ(battle->getCurrentPlayer(), 0);
        EXPECT_EQ(battle->getTurnPhase(), BattleScene::WaitingForTap);
        EXPECT_EQ(battle->getWinner(), -1);
        EXPECT_EQ(battle->getPlayerLabel()->getString(), "Player 1");
        // The cases share one fixture, so each battle is taken off and a frame is run before the
        // next one opens.
        engine::Director::getInstance().popScene();
        driver.step();
    }
    driver.runFor(0.5f);
    // Three cases opened three battles, so the screen event must have been sent once for each.
    EXPECT_EQ(
        std::count(analytics.dispatched.begin(), analytics.dispatched.end(), "screen BattleScene"),
        3);
}

// Seat 0 is not set here and is expected to be a person. An empty seat has no state of its own: it
// is simply eliminated from the start, which is what makes the turn pass it by.
TEST_F(BattleTurnsTest, TheSeatsComeFromTheSetup) {
    seat(1, ConfigManager::Computer, AI::Expert);
    seat(2, ConfigManager::None);
    seat(3, ConfigManager::Human);
    open();
    EXPECT_FALSE(battle->getPlayerState(0).isComputer);
    EXPECT_FALSE(battle->getPlayerState(0).eliminated);
    EXPECT_TRUE(battle->getPlayerState(1).isComputer);
    EXPECT_EQ(battle->getPlayerState(1).aiLevel, AI::Expert);
    EXPECT_TRUE(battle->getPlayerState(2).eliminated);
    EXPECT_FALSE(battle->getPlayerState(3).isComputer);
    EXPECT_FALSE(battle->getPlayerState(3).eliminated);
    // Being eliminated does not count as having played, so the flag is false for the empty seat
    // too.
    for (int player = 0; player < 4; ++player) {
        EXPECT_FALSE(battle->getPlayerState(player).hasPlayed) << player;
    }

    driver.runFor(0.5f);
    const PlayerColor first = players_colors[0];
    EXPECT_EQ(battle->getTopBar()->getColor(), rgb(first.r, first.g, first.b))
        << "the bar takes the colour of the player to move";
}

TEST_F(BattleTurnsTest, PlayersPlaceCellsOnEmptyPositionsAndTouchOnlyTheirOwn) {
    config().selectBattleGrid(6); // 5 × 8 with a blocking cell in each corner
    open();
    // The click is the sign of an accepted move. It is recounted on every call, so a refused tap
    // shows as an unchanged number.
    const auto clicks = [this] { return countOf("medias/sounds/kick.ogg"); };

    tapCell({0, 0});
    EXPECT_EQ(clicks(), 0) << "a blocking cell refuses the move";
    EXPECT_EQ(battle->getTurnPhase(), BattleScene::WaitingForTap);

    // Position (2, 2) is free, so the tap is accepted and the turn is held in ChainRunning even
    // though a single new cell bursts nothing. The turn passes only once settle has run the
    // frames.
    tapCell({2, 2});
    EXPECT_EQ(ownerAt(*battle, {2, 2}), 0);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(battle->getTurnPhase(), BattleScene::ChainRunning);
    ASSERT_TRUE(settle());
    // Player 2 has not played yet and owns nothing, but is not out.
    EXPECT_EQ(battle->getCurrentPlayer(), 1);
    EXPECT_FALSE(battle->getPlayerState(1).eliminated);
    EXPECT_EQ(battle->getPlayerState(0).atomCount, 1);
    EXPECT_EQ(battle->getPlayerLabel()->getString(), "Player 2");

    tapCell({2, 2});
    driver.tap(screenPointOf({-3, 0}));
    EXPECT_EQ(clicks(), 1) << "another player's cell and a point off the board refuse the move";
    EXPECT_EQ(battle->getCurrentPlayer(), 1);

    tapCell({1, 0}); // next to a corner wall: two neighbours, so it starts critical
    ASSERT_TRUE(settle());
    // With four neighbours, (2, 2) does not burst on its second hit; the move only hands the turn
    // back to player 2.
    tapCell({2, 2});
    ASSERT_TRUE(settle());
    ASSERT_EQ(battle->getCurrentPlayer(), 1);

    tapCell({1, 0});
    ASSERT_EQ(battle->getTurnPhase(), BattleScene::ChainRunning);
    // Three frames in, the chain is still running, so the tap on the free (3, 3) is refused
    // because of the phase and not because of the position.
    driver.step(3);
    tapCell({3, 3});
    EXPECT_EQ(battle->getGrid()->getAtomAtGridPos({3, 3}), nullptr)
        << "no move while the chain reaction runs";
    ASSERT_TRUE(settle());
    // The burst empties (1, 0) and gives one cell to each of its two open neighbours, (2, 0) and
    // (1, 1).
    EXPECT_EQ(ownerAt(*battle, {2, 0}), 1);
    EXPECT_EQ(ownerAt(*battle, {1, 1}), 1);
    EXPECT_EQ(ownerAt(*battle, {1, 0}), -1);
    EXPECT_EQ(battle->getCurrentPlayer(), 0);
    // Four moves were accepted, two by each player; the four refused taps added nothing.
    EXPECT_EQ(clicks(), 4);
}

TEST_F(BattleTurnsTest, TheComputerMovesOnTheFirstFrameAfterThreeTenthsOfASecond) {
    seat(1, ConfigManager::Computer, AI::Easy);
    open();
    // Eighths of a second add up exactly in binary, so the frame on which 0.3 s is passed is
    // certain: 0.25 is still short of it and 0.375 is beyond.
    driver.setFrameTime(0.125f);
    tapCell({2, 2});
    // One frame ends the first player's move and passes the turn; the computer's waiting time is
    // counted from here.
    driver.step();
    ASSERT_EQ(battle->getCurrentPlayer(), 1);
    ASSERT_EQ(battle->getTurnPhase(), BattleScene::WaitingForTap);

    tapCell({0, 0});
    EXPECT_EQ(battle->getGrid()->getAtomAtGridPos({0, 0}), nullptr)
        << "a person cannot move for the computer";
    driver.step(2); // 0.25 s into its turn
    EXPECT_EQ(battle->getTurnPhase(), BattleScene::WaitingForTap);
    EXPECT_EQ(battle->getGrid()->getNumberOfPlayerAtoms(1), 0);
    driver.step(); // 0.375 s
    EXPECT_EQ(battle->getTurnPhase(), BattleScene::ChainRunning);
    EXPECT_EQ(battle->getGrid()->getNumberOfPlayerAtoms(1), 1);
    EXPECT_TRUE(battle->getPlayerState(1).hasPlayed);
    // One click for the person's move and one for the computer's; the refused tap on (0, 0) made
    // none.
    EXPECT_EQ(countOf("medias/sounds/kick.ogg"), 2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(battle->getCurrentPlayer(), 0);
}

TEST_F(BattleTurnsTest, EmptySeatsAndPlayersLeftWithNothingAreSkipped) {
    seat(1, ConfigManager::None);
    seat(2, ConfigManager::Human);
    seat(3, ConfigManager::Human);
    // In a sketch the letter names the owner, a for player 1 up to d for player 4, a dot is a free
    // position, and a 1 marks a cell that bursts at its next hit.
    openSketch({"a1 . c1 . d2"});

    tapCell({0, 0}); // bursts and claims (1, 0)
    ASSERT_TRUE(settle());
    EXPECT_EQ(ownerAt(*battle, {1, 0}), 0);
    EXPECT_EQ(battle->getCurrentPlayer(), 2) << "seat 2 was left empty";

    // The burst at (2, 0) hits (1, 0), which has two neighbours and so was critical from the
    // start: it changes hands and bursts in turn. Player 1 has already played and now owns
    // nothing, which is what puts a player out.
    tapCell({2, 0}); // takes player 1's only cell, which bursts for player 3
    ASSERT_TRUE(settle());
    EXPECT_EQ(battle->getPlayerState(0).atomCount, 0);
    EXPECT_TRUE(battle->getPlayerState(0).eliminated);
    EXPECT_EQ(battle->getWinner(), -1) << "player 4 still holds a cell";
    EXPECT_EQ(battle->getCurrentPlayer(), 3);

    // After index 3 the search wraps round to 0, who is out, and 1, who is empty, and stops at 2.
    tapCell({4, 0});
    ASSERT_TRUE(settle());
    EXPECT_EQ(battle->getCurrentPlayer(), 2) << "player 1 is out, seat 2 empty";
}

TEST_F(BattleTurnsTest, AWinnerNeedsTwoCellsWhileNobodyElseHoldsAny) {
    openSketch({"a1 b1"});
    tapCell({0, 0}); // takes (1, 0), which bursts back onto (0, 0)
    ASSERT_TRUE(settle());
    EXPECT_EQ(battle->getPlayerState(0).atomCount, 1);
    EXPECT_EQ(battle->getPlayerState(1).atomCount, 0);
    EXPECT_EQ(battle->getWinner(), -1) << "one cell is not enough";
    EXPECT_EQ(battle->getCurrentPlayer(), 1) << "player 2 has not played, so is not out";

    // Player 2 takes the free (1, 0) and from now on counts as having played, so losing this cell
    // will put them out.
    tapCell({1, 0});
    ASSERT_TRUE(settle());
    // Repeats the first exchange: (1, 0) is taken and bursts back, leaving player 1 a single cell
    // at (0, 0).
    tapCell({0, 0});
    ASSERT_TRUE(settle());
    EXPECT_TRUE(battle->getPlayerState(1).eliminated);
    EXPECT_EQ(battle->getCurrentPlayer(), 0) << "the turn comes back past the player who is out";

    tapCell({0, 0}); // bursts onto the free (1, 0): still one cell
    ASSERT_TRUE(settle());
    EXPECT_EQ(battle->getWinner(), -1);
    // The last burst left (0, 0) free, so this tap adds a second cell beside the one on (1, 0) and
    // meets the condition for a win.
    tapCell({0, 0});
    driver.setFrameTime(0.25f);
    driver.step();
    EXPECT_EQ(battle->getWinner(), 0);
    EXPECT_EQ(battle->getTurnPhase(), BattleScene::GameWon);

    // Four frames of 0.25 s make exactly one second, which is not yet enough; the window comes
    // with the fifth.
    driver.step(4); // a whole second with the winner on the board
    EXPECT_EQ(battle->getEndWindow(), nullptr);
    driver.step();
    EXPECT_EQ(battle->getTurnPhase(), BattleScene::GameEnded);
    EXPECT_NE(battle->getEndWindow(), nullptr);
}

TEST_F(BattleTurnsTest, ALongChainReactionIsJudgedBeforeItSettles) {
    // Every cell bursts at the first hit; player 1 sets the whole board off from the top left.
    std::vector<std::string> rows;
    for (int y = 0; y < 6; ++y) {
        std::string row;
        for (int x = 0; x < 6; ++x) {
            // Rows are written from the top while the board's y grows upwards, so y = 0 here is
            // row 5 of the board. That puts an a1 at (0, 5), the cell player 1 taps below.
            row += (x + y) % 2 == 0 ? "a1 " : "b1 ";
        }
        rows.push_back(row);
    }
    SketchedBattle* sketch = openSketch(rows);
    // Without this flag player 2 would count as not having played yet and could not be put out by
    // losing every cell.
    sketch->battle.setSeat(1, {.hasPlayed = true});
    tapCell({0, 5});
    ASSERT_EQ(battle->getTurnPhase(), BattleScene::ChainRunning);
    // settle also returns true when the game is won in mid-chain, as the unfinished grid below
    // shows.
    ASSERT_TRUE(settle());
    EXPECT_EQ(battle->getTurnPhase(), BattleScene::GameWon);
    EXPECT_EQ(battle->getWinner(), 0);
    EXPECT_FALSE(battle->getGrid()->isFinished()) << "won without waiting for the board to settle";
    EXPECT_GT(battle->getGrid()->getChainCount(), 25);
    EXPECT_EQ(battle->getPlayerState(1).atomCount, 0);
    EXPECT_TRUE(battle->getPlayerState(1).eliminated);
}

TEST_F(BattleTurnsTest, WhenEveryoneIsOutTheLastMoverPlaysOn) {
    // (0, 0) and (2, 0) have no neighbour but the wall: their cells burst into nothing.
    openSketch({"a1 # b1"});
    // The burst leaves player 1 with no cell after having played, so they are out at once.
    tapCell({0, 0});
    ASSERT_TRUE(settle());
    EXPECT_TRUE(battle->getPlayerState(0).eliminated);
    ASSERT_EQ(battle->getCurrentPlayer(), 1);

    // Now player 2 is out in the same way and nobody is left to take the turn, so it stays with
    // the one who moved last.
    tapCell({2, 0});
    ASSERT_TRUE(settle());
    EXPECT_EQ(battle->getCurrentPlayer(), 1);
    EXPECT_FALSE(battle->getPlayerState(1).eliminated) << "the last mover is back in play";
    EXPECT_TRUE(battle->getPlayerState(0).eliminated);

    tapCell({0, 0});
    ASSERT_TRUE(settle());
    EXPECT_EQ(battle->getCurrentPlayer(), 1);
    // The cell on (0, 0) is the first and this one the second; with nobody else on the board, two
    // are enough to win.
    tapCell({2, 0});
    driver.step();
    EXPECT_EQ(battle->getWinner(), 1);
}

} // namespace
