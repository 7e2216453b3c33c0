#pragma once

#include "model/BoardTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Grid;
class Puzzle;

// "1 touch", "3 touches".
std::string counted(std::int64_t count, std::string_view one, std::string_view many);
// The board as rows of cells, the top row first, with row numbers at the left and column
// numbers below. "N3" is an ordinary cell that needs three more hits, "E1" an electric cell,
// "P2" a player's cell, "##" a blocking cell and "." an empty cell.
std::string boardText(const Grid& grid);
// "(3, 1) (4, 4)": the touched cells in order, as (column, row).
std::string touchesText(const std::vector<Position>& taps);
// A level in full: its board, its recorded solution and its difficulty.
std::string levelText(const std::string& name, const Puzzle& level);
