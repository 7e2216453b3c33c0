#pragma once

class TutorialScriptWriter;

// The battle tutorial's demonstration on an empty 5 × 8 board with two players taking turns,
// player 1 first: placing cells, growing them, bursting one into its neighbours, taking an
// opponent's cell over, and the bigger start on an edge or a corner.
void writeBattleTutorialScript(TutorialScriptWriter& script);
