#pragma once

#include "puzzle/LevelWording.h"

#include <string>

class Grid;
class Puzzle;

// The board as rows of cells, the top row first, with row numbers at the left and column
// numbers below. "N3" is an ordinary cell that needs three more hits, "E1" an electric cell,
// "P2" a player's cell, "##" a blocking cell and "." an empty cell.
std::string boardText(const Grid& grid);
// A level in full: its board, its recorded solution and its difficulty.
std::string levelText(const std::string& name, const Puzzle& level);
