#pragma once

#include "engine/core/Color.h"

#include <string>
#include <vector>

namespace engine::gallery {

// A small bitmap font drawn from a table of 5 × 7 letters (capitals, digits, punctuation and
// accented capitals; small letters take the capitals' shapes), each font pixel four page
// pixels wide: the BMFont description and its page, white on transparent.
struct PixelFontFiles {
    std::string description; // names its page pageName
    int pageWidth = 0;
    int pageHeight = 0;
    std::vector<Color4B> page; // rows from the top
};

PixelFontFiles makePixelFont(const std::string& pageName);

} // namespace engine::gallery
