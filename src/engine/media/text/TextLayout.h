#pragma once

#include "engine/media/text/BitmapFont.h"

#include <string_view>
#include <vector>

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

// What a text does when it does not fit its box.
enum class TextOverflow {
    None,         // it spills out of the box
    ShrinkToFit,  // it is drawn smaller until it fits, whole words kept on one line
    ResizeHeight, // the box takes the height of the text; the width stays
};

// How a label lays its text out. Lengths are in label units.
struct TextStyle {
    float fontSize = 0;  // 0: the font's own size; otherwise a scale of it
    float boxWidth = 0;  // 0: as wide as the longest line
    float boxHeight = 0; // 0: as tall as the text
    TextAlignment alignment = TextAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    TextOverflow overflow = TextOverflow::None;
    bool wordWrap = true;  // break lines at spaces to stay inside the box width
    float lineHeight = 0;  // 0: the font's line height at the font size
    float lineSpacing = 0; // added between two lines
};

// One glyph placed in label space: y grows upwards, (0, 0) is the box's bottom-left corner.
struct PlacedGlyph {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    int sourceX = 0; // rectangle in the font page, pixels, y down
    int sourceY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    int page = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float width = 0; // the label's content size
    float height = 0;
    int lineCount = 0;
    float scale = 1;      // font pixels to label units, after any shrinking
    float lineHeight = 0; // of one line, after any shrinking
    float lineSpacing = 0;
};

// Lays a UTF-8 text out in a font. Explicit line breaks ("\n") always break; code points the
// font lacks take no room.
TextLayout layOutText(const BitmapFont& font, std::string_view text, const TextStyle& style);

} // namespace engine
