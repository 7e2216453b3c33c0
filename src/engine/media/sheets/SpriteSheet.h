#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One picture of a sprite sheet.
struct SheetFrame {
    std::string name;
    int x = 0; // rectangle in the page, pixels, y down
    int y = 0;
    int width = 0;
    int height = 0;
    // The picture before trimming, and where the rectangle sits in it (pixels, y down).
    float originalWidth = 0;
    float originalHeight = 0;
    float trimX = 0;
    float trimY = 0;
    // The default anchor of sprites of this frame, in fractions of their size, y up.
    float pivotX = 0.5f;
    float pivotY = 0.5f;
};

// A sheet in the property-list layout: "frames" (name to rectangle, offset, rotation,
// original size and an optional pivot) and "metadata" (the page's file name).
struct SpriteSheet {
    std::string pageFile; // relative to the sheet's folder
    std::vector<SheetFrame> frames;

    // Sixty-five thousand frames at 256 bytes each fit in this; a larger file is refused unread.
    static constexpr std::size_t largestFile = std::size_t{65536} * 256;

    // Reads a sheet. Frames with a malformed rectangle, and rotated frames, which our sheets
    // never hold, are left out; nothing when the bytes are no sheet at all.
    static std::optional<SpriteSheet> parse(std::string_view xml);
};

} // namespace engine
