#include "scenes/TutorialPuzzleScript.h"

#include "common/Translation.h"
#include "scenes/TutorialScriptWriter.h"

void writePuzzleTutorialScript(TutorialScriptWriter& s) {
    // A normal cell grows with every touch until its critical state.
    s.marker(2, 2);
    s.normal(2, 2, 4);
    s.text(tr("This is a normal cell."), 3);
    s.delay(0.5f);
    s.marker(2, 2);
    s.text(tr("It grows when you touch it."), 3);
    s.tap(2, 2);
    s.delay(0.5f);
    s.tap(2, 2);
    s.delay(0.5f);
    s.tap(2, 2);
    s.delay(0.5f);
    s.text(tr("Until its critical state."), 4);
    s.delay(0.5f);

    // Touched then, it bursts.
    s.marker(2, 2);
    s.text(tr("If you touch it in its critical state."), 3);
    s.tap(2, 2);
    s.text(tr("It bursts and fires bullets in all four directions."), 4);
    s.delay(0.5f);

    // Its shots make the cells they hit grow.
    s.normal(2, 2, 1);
    s.normal(2, 0, 4);
    s.normal(4, 2, 1);
    s.marker(2, 0);
    s.marker(4, 2);
    s.text(tr("When another cell is touched by a bullet."), 3);
    s.tap(2, 2);
    s.text(tr("It grows as well."), 3);
    s.delay(0.5f);

    // One touch clears the board.
    s.normal(2, 2, 1);
    s.normal(3, 2, 2);
    s.normal(0, 2, 1);
    s.normal(0, 0, 1);
    s.normal(3, 0, 1);
    s.marker(2, 2);
    s.text(tr("Trigger a chain reaction to clear all the level at once!"), 4);
    s.tap(2, 2);
    s.delay(1);

    // The electric cell grows the same way and strikes the nearest cells when it bursts.
    s.marker(2, 2);
    s.electric(2, 2, 4);
    s.text(tr("Electric cells are similar."), 3);
    s.tap(2, 2);
    s.delay(0.5f);
    s.tap(2, 2);
    s.delay(0.5f);
    s.tap(2, 2);
    s.delay(0.5f);
    s.normal(2, 1, 1);
    s.normal(4, 2, 3);
    s.normal(2, 4, 4);
    s.normal(1, 2, 2);
    s.marker(2, 2);
    s.text(tr("But if you touch an electric cell in its critical state."), 4);
    s.tap(2, 2);
    s.text(tr("It explodes and bursts the surrounding cells."), 4);
    s.delay(1);

    // The blocking cell stops both.
    s.marker(2, 2);
    s.wall(2, 2);
    s.text(tr("Blocking cells block bullets and electric cells."), 4);
    s.delay(1);
    s.normal(3, 2, 1);
    s.normal(1, 2, 1);
    s.normal(2, 1, 3);
    s.electric(2, 4, 1);
    s.marker(3, 2);
    s.delay(1);
    s.tap(3, 2);
    s.delay(1);
    s.marker(2, 4);
    s.delay(1);
    s.tap(2, 4);
    s.delay(0.5f);
    s.text(tr("Good luck!"), 2);
}
