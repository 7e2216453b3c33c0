#pragma once

#include "puzzle/Puzzle.h"

#include <memory>
#include <string>
#include <vector>

// A level as the command line names it.
struct NamedLevel {
    // "FILE" for a level file, "PACK:INDEX" for a level of a pack, made printable.
    std::string name;
    std::unique_ptr<Puzzle> puzzle;
};

// The levels an argument names: a level file, "PACK:INDEX" for one level of a pack, or a
// ".pack" file for all of its levels. False, with problem saying why, when the file cannot be
// read or a level it holds is damaged.
bool loadNamedLevels(const std::string& argument, std::vector<NamedLevel>& levels,
                     std::string& problem);
