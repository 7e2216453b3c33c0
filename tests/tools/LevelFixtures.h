#pragma once

#include "model/BoardTypes.h"
#include "puzzle/Puzzle.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The whole content of a file; nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);
// The names of the regular files of a directory, with their bytes.
std::map<std::string, std::string> filesIn(const std::string& directory);
void writeFile(const std::string& path, const std::string& bytes);
// One puzzle record, as a level file holds it.
std::string recordOf(const Puzzle& puzzle);
// A level drawn as rows of cells, the top row first: "N1" an ordinary cell of life 1, "E2" an
// electric cell, "##" a wall, "." empty, separated by spaces; with its recorded solution.
std::unique_ptr<Puzzle> sketchLevel(const std::vector<std::string>& rows,
                                    const std::vector<Position>& taps, int maxChain,
                                    int difficulty);
// A small level solved by one touch: two cells of life 1 side by side on a 3 x 1 board.
std::string smallLevelRecord(int difficulty);
