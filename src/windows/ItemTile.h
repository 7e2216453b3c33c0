#pragma once

#include "engine/core/Color.h"
#include "engine/media/text/TextLayout.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
} // namespace engine

// How a window wants its offer and power-up tiles: the room the price plate leaves its label,
// how the label copes with a long text, and whether the parts carry names to be found by.
struct ItemTileStyle {
    float labelWidthInset = 0;
    float labelHeightInset = 0;
    engine::TextOverflow labelOverflow = engine::TextOverflow::ShrinkToFit;
    bool namedParts = false;
};

// A tile 109 wide and 134 high, anchored at the middle of its bottom edge: a tinted plate
// carrying the icon, under a price plate with the text. The caller hooks up its touches.
engine::Button* createItemTile(const std::string& text, const engine::Color3B& colour,
                               const std::string& iconFrame, const ItemTileStyle& style);

// Shows the tile at full strength and touchable, or faded to half and deaf to touches.
void setItemTileEnabled(engine::Button& tile, bool on);

// Spreads the tiles evenly across the width, the middle of their bottom edges at y.
void spreadItemTiles(const std::vector<engine::Button*>& tiles, float left, float width, float y);
