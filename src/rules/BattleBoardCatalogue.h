#pragma once

#include "model/Grid.h"

#include <vector>

// One battle board of the catalogue: its size and its blocking cells.
struct BattleBoardPlan {
    Position size;
    std::vector<Position> walls;

    // Makes `grid` this board, empty but for its blocking cells.
    void buildOn(Grid& grid) const;
};

// The eleven battle boards in catalogue order.
const std::vector<BattleBoardPlan>& battleBoardCatalogue();
