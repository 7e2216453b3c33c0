#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// One character of a bitmap font, in pixels of its page (y down from the page's top edge).
struct FontGlyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xOffset = 0; // from the pen to the glyph's left edge
    int yOffset = 0; // from the line's top to the glyph's top edge
    int xAdvance = 0;
    int page = 0;
};

// A bitmap font in the AngelCode BMFont text format: the lines "info", "common", "page",
// "chars", "char", "kernings" and "kerning", each a tag followed by key=value pairs.
class BitmapFont {
public:
    // A description of every character of the Basic Multilingual Plane and as many kerning
    // pairs, at 128 bytes a line, fits in this; a larger file is refused unread.
    static constexpr std::size_t largestFile = std::size_t{2} * 65536 * 128;

    // Reads a font description. Unknown lines and keys are skipped and malformed values read
    // as 0; there is no font without a positive line height and at least one page.
    static std::optional<BitmapFont> parse(std::string_view description);

    // The size the font was drawn at: a label of this font size is drawn at scale 1.
    int getSize() const { return size; }
    int getLineHeight() const { return lineHeight; }
    int getBase() const { return base; }

    // Page file names by page id, as written in the file (relative to the font's folder).
    const std::vector<std::string>& getPages() const { return pages; }

    // The glyph of a code point, or null when the font has none.
    const FontGlyph* findGlyph(char32_t codePoint) const;

    // Extra advance, in font pixels, between two consecutive code points.
    int getKerning(char32_t first, char32_t second) const;

private:
    BitmapFont() = default;

    static std::uint64_t kerningKey(char32_t first, char32_t second) {
        return (static_cast<std::uint64_t>(first) << 32) | second;
    }

    int size = 0;
    int lineHeight = 0;
    int base = 0;
    std::vector<std::string> pages;
    std::unordered_map<char32_t, FontGlyph> glyphs;
    std::unordered_map<std::uint64_t, int> kernings;
};

} // namespace engine
