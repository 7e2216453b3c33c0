#pragma once

#include "model/BoardTypes.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

// Shows where the tutorial is about to tap: a burst picture on the board view at the cell
// that flashes out from nothing three times, then goes.
engine::Sprite* showTutorialTapMarker(engine::Node& boardView, const Position& position);
