#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/media/text/TextLayout.h"

#include <string>

namespace engine {
class Label;
}

// The game's font, which every text of the screens and windows uses.
inline constexpr const char* gameFont = "medias/fonts/main-36.fnt";

// A label in the game's font at the size and colour, aligned across as asked, centred up and
// down, and coping with a text too long for its box as asked.
engine::Label* createGameLabel(const std::string& text, float fontSize,
                               const engine::Color3B& colour, engine::TextAlignment alignment,
                               engine::TextOverflow overflow);

// A white label in the game's font, laid out in the box (given by its bottom-left corner and
// size in the parent's space).
engine::Label* createBoxedLabel(const std::string& text, float fontSize, const engine::Rect& box,
                                engine::TextAlignment alignment, engine::TextOverflow overflow);

// Centres the label on the rectangle and gives it the rectangle's size as its box.
void placeLabel(engine::Label& label, const engine::Rect& box);
