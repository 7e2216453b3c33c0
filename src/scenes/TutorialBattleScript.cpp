/*
 * Writes the battle demonstration as a fixed sequence of texts, markers, pauses and taps. No tap
 * names its player; the turns alternate, so adding or removing a single tap would hand every later
 * one to the other player. The texts describe the board as the earlier taps left it, so order and
 * positions must stay in step with them.
 */
#include "scenes/TutorialBattleScript.h"

#include "common/Translation.h"
#include "scenes/TutorialScriptWriter.h"

void writeBattleTutorialScript(TutorialScriptWriter& s) {
    s.text(tr("In Battle mode, the objective is to take control of the board by eliminating your "
              "opponents' cells."),
           3);
    s.text(tr("Players take turns to place cells."), 3);

    // Each move is made by whoever has the turn, starting with player 1.
    s.marker(2, 5);
    s.text(tr("If you tap on any empty position"), 3);
    s.tap(2, 5); // player 1 places a cell
    s.text(tr("It creates a new cell."), 3);
    s.delay(0.5f);
    s.text(tr("Now it is your opponent's turn."), 3);
    s.tap(2, 3); // player 2 places a cell
    s.delay(0.5f);

    s.marker(2, 5);
    s.text(tr("If you tap on an existing cell"), 3);
    s.tap(2, 5); // player 1
    s.text(tr("it grows"), 3);
    s.delay(0.5f);
    s.text(tr("You can not tap any other cell than yours."), 3);
    s.tap(2, 3); // player 2
    s.delay(0.5f);

    s.marker(2, 5);
    s.text(tr("If you tap on the same cell again"), 3);
    s.tap(2, 5); // player 1
    s.text(tr("it grows again and the cell is now in its critical state"), 4);
    s.delay(0.5f);
    s.tap(2, 3); // player 2
    s.delay(0.5f);

    s.marker(2, 5);
    s.text(tr("If you tap a cell in its critical state"), 3);
    s.tap(2, 5); // player 1: the cell bursts
    // These are the four neighbours of (2, 5), the cells the burst reaches.
    s.marker(1, 5);
    s.marker(3, 5);
    s.marker(2, 6);
    s.marker(2, 4);
    s.text(tr("it explodes into the surrounding cells"), 3);
    s.marker(1, 5);
    s.marker(3, 5);
    s.marker(2, 6);
    s.marker(2, 4);
    s.text(tr("and creates new cells at each empty position."), 3);
    s.delay(0.5f);

    s.text(tr("If there is an opponent cell, you take it over and make it grow."), 4);
    // This is player 2's fourth tap on (2, 3), so it bursts as (2, 5) did and takes over (2, 4),
    // which player 1 gained from that earlier burst.
    s.tap(2, 3); // player 2
    s.marker(2, 4);
    s.text(tr("Here Player 2 took over one of our cells."), 3);
    s.marker(2, 4);
    s.delay(2);

    // On the 5 × 8 board, row 7 is the last: (2, 7) lies on an edge and (0, 7) in a corner.
    s.marker(2, 7);
    s.marker(0, 7);
    s.text(tr("If you place a cell on an edge or a corner"), 3);
    s.tap(2, 7); // player 1
    s.delay(0.5f);
    s.tap(0, 7); // player 2
    s.text(tr("it starts bigger."), 3);
    s.delay(0.5f);
    s.text(tr("Place your cells in strategic positions to create chain reactions and eliminate "
              "all your opponents."),
           5);
    s.text(tr("Good luck!"), 2);
}
