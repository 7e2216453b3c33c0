#pragma once

#include "model/Grid.h"

#include <random>
#include <string>
#include <vector>

// Everything a board shows without a view, as numbers: size, counters, every cell (kind,
// life, owner, burst) and every shot in order (kind, position, direction, owner).
std::vector<int> snapshotOf(const Grid& grid);
// The same, readable, for failure messages.
std::string describe(const Grid& grid);

// A puzzle board as the generator draws them: 5 to 7 columns, 5 to 9 rows, randomized.
void drawPuzzleBoard(Grid& grid, std::mt19937& random);
// A battle board: player cells of four seats with random lives, some walls and, to mix the
// two kinds of shot, some ordinary cells.
void drawBattleBoard(Grid& grid, std::mt19937& random);
// A live tappable atom picked at random, or null when there is none.
Atom* pickTouch(const Grid& grid, std::mt19937& random);
// Shots of any kind fired by hand from anywhere near the board, in any direction.
void fireStrayShots(Grid& grid, std::mt19937& random);
