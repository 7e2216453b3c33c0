#pragma once

#include <string>

namespace engine {
class NineSliceSprite;
class Node;
} // namespace engine

// Shows a tutorial text in a box in the middle of the screen, over everything but the windows,
// for `duration` seconds; the box fades out over the last half second and goes.
engine::NineSliceSprite* showTutorialTextBox(engine::Node& layer, const std::string& text,
                                             float duration);
