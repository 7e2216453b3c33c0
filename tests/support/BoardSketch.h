#pragma once

#include "model/Grid.h"

#include <memory>
#include <string>
#include <vector>

// Draws a battle board from rows of cell tokens separated by spaces, the top row first:
// "." empty, "#" wall, a seat letter a..d followed by a life digit ("b2" is a cell of seat 1
// with life 2), "*" a cell of seat 0 that has just burst (its shots are in flight).
std::unique_ptr<Grid> sketchBoard(const std::vector<std::string>& rows);

// The board in the same notation, for comparing whole boards.
std::vector<std::string> describeBoard(const Grid& board);
