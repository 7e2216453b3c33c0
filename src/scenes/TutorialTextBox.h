#pragma once

#include "model/BoardTypes.h"

#include <span>
#include <string>

class Grid;

namespace engine {
class NineSliceSprite;
class Node;
} // namespace engine

// Shows a tutorial text in a box over everything but the windows, for `duration` seconds; the
// box fades out over the last half second and goes. With a board on the screen the box goes
// above or below it, whichever covers none of the named cells, and then the fewest cells, and
// then the least of the board; without one, in the middle of the screen.
engine::NineSliceSprite* showTutorialTextBox(engine::Node& layer, const std::string& text,
                                             float duration, const Grid* board = nullptr,
                                             std::span<const Position> named = {});
