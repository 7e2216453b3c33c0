#pragma once

#include "FramePlayer.h"

// The screens the benchmark plays, each reached from the main menu as the running root and
// left back to it.

// The main menu with nobody touching it, for ten seconds.
FrameFigures idleMainMenu(FramePlayer& player);
// A puzzle level played from its recorded touches; only the chain reaction of the last touch
// is timed, from the touch until the board is still.
FrameFigures finalChain(FramePlayer& player, int pack, int level);
// Four computer players of the given strength (AI::AILevel) on the largest battle board, for
// twenty seconds or until one has won.
FrameFigures computerBattle(FramePlayer& player, int aiLevel);
