/*
 * Reads a text font description line by line into lookup tables, then answers glyph and kerning
 * queries from them. Each line is cut into a tag and a key-to-value map, and the tag decides which
 * part of the font its values go to. Lines may come in any order, since the checks on the whole
 * font wait until the end. No method changes the tables after parsing, so a returned glyph pointer
 * stays good while its font lives.
 */
#include "engine/media/text/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>

namespace engine {

namespace {

// A page id beyond this is a broken file, not a font with that many pages.
constexpr int maximumPages = 64;
// Within this limit a clamped value fits an int and can be negated without overflow, as std::abs
// on the size needs.
constexpr long long largestMagnitude = 1 << 20;

// The views point into the description being parsed, so a Line must not outlive it.
struct Line {
    std::string_view tag;
    std::map<std::string_view, std::string_view, std::less<>> values;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The line info face="My Font" size=-32 gives the tag info, face as My Font and size as -32; the
// quotes are what lets a value hold blanks. Each pass consumes at least one character or ends, so
// odd input cannot stall the loop.
Line splitLine(std::string_view text) {
    Line line;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i])) {
            ++i;
        }
    };
    skipBlanks();
    const std::size_t tagStart = i;
    while (i < text.size() && !isBlank(text[i])) {
        ++i;
    }
    line.tag = text.substr(tagStart, i - tagStart);
    while (true) {
        skipBlanks();
        if (i >= text.size()) {
            break;
        }
        const std::size_t keyStart = i;
        while (i < text.size() && text[i] != '=' && !isBlank(text[i])) {
            ++i;
        }
        const std::string_view key = text.substr(keyStart, i - keyStart);
        if (i >= text.size() || text[i] != '=') {
            continue;
        }
        ++i;
        std::string_view value;
        if (i < text.size() && text[i] == '"') {
            const std::size_t valueStart = ++i;
            while (i < text.size() && text[i] != '"') {
                ++i;
            }
            value = text.substr(valueStart, i - valueStart);
            if (i < text.size()) {
                ++i;
            }
        } else {
            const std::size_t valueStart = i;
            while (i < text.size() && !isBlank(text[i])) {
                ++i;
            }
            value = text.substr(valueStart, i - valueStart);
        }
        // When a key is repeated on a line, emplace keeps its first value.
        line.values.emplace(key, value);
    }
    return line;
}

// The leading integer of a value ("12", "-3", "1,1,1,1"), clamped to a sane magnitude.
int integerOf(const Line& line, std::string_view key) {
    const auto found = line.values.find(key);
    if (found == line.values.end()) {
        return 0;
    }
    long long value = 0;
    const std::string_view text = found->second;
    // Reading stops at the first character that cannot continue the number, so "1,1,1,1" gives 1.
    // When the text starts with no number, value keeps its 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > largestMagnitude) {
        return static_cast<int>(largestMagnitude);
    }
    if (value < -largestMagnitude) {
        return static_cast<int>(-largestMagnitude);
    }
    return static_cast<int>(value);
}

// A negative id would turn into a huge char32_t when cast, so it is refused before it becomes a
// key.
bool isCodePoint(int value) {
    return value >= 0 && value <= 0x10FFFF;
}

} // namespace

std::optional<BitmapFont> BitmapFont::parse(std::string_view description) {
    BitmapFont font;
    std::size_t start = 0;
    while (start < description.size()) {
        std::size_t end = description.find('\n', start);
        if (end == std::string_view::npos) {
            end = description.size();
        }
        const Line line = splitLine(description.substr(start, end - start));
        start = end + 1;

        if (line.tag == "info") {
            font.size = std::abs(integerOf(line, "size"));
        } else if (line.tag == "common") {
            font.lineHeight = integerOf(line, "lineHeight");
            font.base = integerOf(line, "base");
        } else if (line.tag == "page") {
            const int id = integerOf(line, "id");
            const auto file = line.values.find("file");
            if (id < 0 || id >= maximumPages || file == line.values.end()) {
                continue;
            }
            // Pages may come in any order: id 2 first makes three entries, with 0 and 1 empty
            // until their own lines fill them. The id check above bounds this growth to 64
            // entries.
            if (font.pages.size() <= static_cast<std::size_t>(id)) {
                font.pages.resize(id + 1);
            }
            font.pages[id] = std::string(file->second);
        } else if (line.tag == "char") {
            const int id = integerOf(line, "id");
            if (!isCodePoint(id)) {
                continue;
            }
            FontGlyph glyph;
            glyph.x = integerOf(line, "x");
            glyph.y = integerOf(line, "y");
            glyph.width = std::max(0, integerOf(line, "width"));
            glyph.height = std::max(0, integerOf(line, "height"));
            glyph.xOffset = integerOf(line, "xoffset");
            glyph.yOffset = integerOf(line, "yoffset");
            glyph.xAdvance = integerOf(line, "xadvance");
            glyph.page = integerOf(line, "page");
            font.glyphs[static_cast<char32_t>(id)] = glyph;
        } else if (line.tag == "kerning") {
            const int first = integerOf(line, "first");
            const int second = integerOf(line, "second");
            if (isCodePoint(first) && isCodePoint(second)) {
                // The pair is ordered: the first code point takes the upper 32 bits of the key, so
                // 65 then 86 and 86 then 65 are separate entries. A repeated pair takes the later
                // amount.
                font.kernings[kerningKey(first, second)] = integerOf(line, "amount");
            }
        }
    }
    if (font.lineHeight <= 0 || font.pages.empty()) {
        return std::nullopt;
    }
    // Text layout divides by the size, so it must not stay 0; the line height is known to be
    // positive here.
    if (font.size == 0) {
        font.size = font.lineHeight;
    }
    return font;
}

const FontGlyph* BitmapFont::findGlyph(char32_t codePoint) const {
    const auto found = glyphs.find(codePoint);
    return found == glyphs.end() ? nullptr : &found->second;
}

int BitmapFont::getKerning(char32_t first, char32_t second) const {
    const auto found = kernings.find(kerningKey(first, second));
    return found == kernings.end() ? 0 : found->second;
}

} // namespace engine
