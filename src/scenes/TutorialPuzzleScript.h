#pragma once

class TutorialScriptWriter;

// The puzzle tutorial's demonstration on an empty 5 × 5 board: a normal cell grows to its
// critical state and bursts, its shots make other cells grow, a chain reaction clears the
// board, then the electric cell and the blocking cell.
void writePuzzleTutorialScript(TutorialScriptWriter& script);
