#pragma once

#include "model/BoardTypes.h"

#include <array>

// The four cells around a position in the order the AI walks them: left, right, above, below.
// Some may lie off the board.
inline std::array<Position, 4> neighborsInTurn(const Position& position) {
    return {{{position.x - 1, position.y},
             {position.x + 1, position.y},
             {position.x, position.y + 1},
             {position.x, position.y - 1}}};
}
