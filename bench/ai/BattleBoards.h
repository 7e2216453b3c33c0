#pragma once

#include "model/Grid.h"

#include <memory>
#include <vector>

// The eleven battle boards, in catalogue order: their sizes and blocking cells.
std::vector<std::unique_ptr<Grid>> makeBattleBoards();
