#pragma once

#include "engine/core/Geometry.h"
#include "engine/media/text/TextLayout.h"

#include <cstddef>
#include <string>

namespace engine {
class Label;
}

// The game's font, which every menu text uses.
inline constexpr const char* menuFont = "medias/fonts/main-36.fnt";

// A white label in the game's font at the size, laid out in the box (given by its bottom-left
// corner and size in the parent's space) and centred on it vertically.
engine::Label* createBoxedLabel(const std::string& text, float fontSize, const engine::Rect& box,
                                engine::TextAlignment alignment, engine::TextOverflow overflow);

// A text with one number in it ("Pack %d"), cut to the buffer size as the game's texts are.
std::string fillNumber(const std::string& format, int number, std::size_t bufferSize);
