/*
 * Places the glyphs of a text in a box: the text is decoded to code points, broken into lines at
 * some scale, shrunk by a search if the style asks for it, then aligned and turned into scaled
 * rectangles. Breaking and placing are separate passes over the same code points and must move the
 * pen by the same rules, or measured widths and placed glyphs would disagree. Results have y up
 * from the box's bottom edge, while font offsets run down from the top of the line.
 */
#include "engine/media/text/TextLayout.h"

#include "engine/media/text/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0; // past the last visible character: trailing spaces are not drawn
    float width = 0;
};

struct LineBreaking {
    std::vector<LineSpan> lines;
    float widest = 0;
    bool brokeWord = false; // a word had to be split over two lines
};

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

float kerningOf(const BitmapFont& font, char32_t previous, char32_t c, float scale) {
    return previous == 0 ? 0 : static_cast<float>(font.getKerning(previous, c)) * scale;
}

// How far the pen moves for a character; one the font lacks takes no room.
float advanceOf(const BitmapFont& font, char32_t previous, char32_t c, float scale) {
    const FontGlyph* glyph = font.findGlyph(c);
    if (glyph == nullptr) {
        return 0;
    }
    return static_cast<float>(glyph->xAdvance) * scale + kerningOf(font, previous, c, scale);
}

// Lines are filled greedily. With advances of 10, no kerning and a maxWidth of 35, "ab cd" reaches
// 30 after the space and c would make it 40, so the line ends at index 2 with width 20 and the
// next starts at c, index 3. A maxWidth of 0 or less breaks at newlines only.
LineBreaking breakLines(const BitmapFont& font, const std::u32string& text, float scale,
                        float maxWidth) {
    LineBreaking result;
    auto finishLine = [&](std::size_t begin, std::size_t end, float width) {
        result.lines.push_back({begin, end, width});
        result.widest = std::max(result.widest, width);
    };
    std::size_t i = 0;
    while (true) {
        const std::size_t begin = i;
        std::size_t visibleEnd = begin;
        float visibleWidth = 0;
        std::size_t spaceBreak = 0; // where the line may end at a space, when past begin
        float spaceBreakWidth = 0;
        float pen = 0;
        char32_t previous = 0;
        bool wrapped = false;
        for (; i < text.size(); ++i) {
            const char32_t c = text[i];
            if (c == U'\n') {
                break;
            }
            if (c == U'\r') {
                continue;
            }
            const float advance = advanceOf(font, previous, c, scale);
            previous = c;
            if (isSpace(c)) {
                if (visibleEnd > begin && spaceBreak < visibleEnd) {
                    spaceBreak = visibleEnd;
                    spaceBreakWidth = visibleWidth;
                }
                pen += advance;
                continue;
            }
            // The visibleEnd test keeps at least one visible character on a line, even one wider
            // than maxWidth; without it the same character would be tried again forever.
            if (maxWidth > 0 && pen + advance > maxWidth && visibleEnd > begin) {
                if (spaceBreak > begin) {
                    finishLine(begin, spaceBreak, spaceBreakWidth);
                    i = spaceBreak;
                } else {
                    finishLine(begin, visibleEnd, visibleWidth);
                    i = visibleEnd;
                    result.brokeWord = true;
                }
                // Spaces at the break belong to neither line; kept, they would indent the wrapped
                // one.
                while (i < text.size() && (isSpace(text[i]) || text[i] == U'\r')) {
                    ++i;
                }
                wrapped = true;
                break;
            }
            pen += advance;
            visibleEnd = i + 1;
            visibleWidth = pen;
        }
        if (wrapped) {
            continue;
        }
        // Reached at a newline and at the end of the text. A text of one letter and a newline
        // gives two lines, the second empty, because the scan resumes past the newline even when
        // nothing follows.
        finishLine(begin, visibleEnd, visibleWidth);
        if (i >= text.size()) {
            break;
        }
        ++i; // past the "\n"
    }
    return result;
}

// Spacing goes between lines only: 3 lines of 20 with a spacing of 5 take 60 + 10 = 70. Zero lines
// return early, since lines - 1 would wrap around in an unsigned type.
float textHeightOf(std::size_t lines, float lineHeight, float lineSpacing) {
    if (lines == 0) {
        return 0;
    }
    return static_cast<float>(lines) * lineHeight + static_cast<float>(lines - 1) * lineSpacing;
}

} // namespace

TextLayout layOutText(const BitmapFont& font, std::string_view text, const TextStyle& style) {
    const std::u32string codePoints = decodeUtf8(text);
    const float fontSize = style.fontSize > 0 ? style.fontSize : static_cast<float>(font.getSize());
    // BitmapFont::parse replaces a size of 0, so the divisor is positive. A font drawn at 32 and a
    // style of 16 give 0.5.
    const float nominalScale = fontSize / static_cast<float>(font.getSize());
    const float nominalLineHeight = style.lineHeight > 0
                                        ? style.lineHeight
                                        : static_cast<float>(font.getLineHeight()) * nominalScale;
    const float wrapWidth = style.wordWrap ? style.boxWidth : 0;

    auto breakAt = [&](float scale) {
        if (codePoints.empty()) {
            return LineBreaking{};
        }
        return breakLines(font, codePoints, scale, wrapWidth);
    };
    auto fits = [&](float scale, const LineBreaking& breaking) {
        // A split word counts as not fitting, so shrinking goes on until whole words fit the
        // width, even when the height has room.
        if (breaking.brokeWord) {
            return false;
        }
        if (style.boxWidth > 0 && breaking.widest > style.boxWidth) {
            return false;
        }
        // Line height and spacing are given for the nominal scale and shrink in the same ratio as
        // the glyphs: a scale of 0.25 against a nominal 0.5 halves them.
        const float shrink = scale / nominalScale;
        const float height = textHeightOf(breaking.lines.size(), nominalLineHeight * shrink,
                                          style.lineSpacing * shrink);
        return style.boxHeight <= 0 || height <= style.boxHeight;
    };

    float scale = nominalScale;
    LineBreaking breaking = breakAt(scale);
    if (style.overflow == TextOverflow::ShrinkToFit && !fits(scale, breaking)) {
        // The height grows with the scale and so, in steps, does the line count: the largest
        // scale that fits is found by halving the interval.
        float low = 0;
        float high = nominalScale;
        // After each step low is the largest scale found to fit, or still 0, and high is one that
        // did not. 24 halvings narrow the gap to nominalScale / 2^24, about the precision of a
        // float.
        for (int step = 0; step < 24; ++step) {
            const float middle = (low + high) / 2;
            if (fits(middle, breakAt(middle))) {
                low = middle;
            } else {
                high = middle;
            }
        }
        scale = low;
        // The last scale tried may be one that did not fit, so the lines are broken again for the
        // chosen one.
        breaking = breakAt(scale);
    }

    TextLayout layout;
    const float shrink = scale / nominalScale;
    layout.scale = scale;
    layout.lineHeight = nominalLineHeight * shrink;
    layout.lineSpacing = style.lineSpacing * shrink;
    layout.lineCount = static_cast<int>(breaking.lines.size());
    const float textHeight =
        textHeightOf(breaking.lines.size(), layout.lineHeight, layout.lineSpacing);
    layout.width = style.boxWidth > 0 ? style.boxWidth : breaking.widest;
    layout.height = style.overflow == TextOverflow::ResizeHeight || style.boxHeight <= 0
                        ? textHeight
                        : style.boxHeight;

    // The upper edge of the first line, measured up from the box's bottom. For a box of 100 and a
    // text of 40 it is 100, or 70 when centred, or 40 at the bottom.
    float top = layout.height;
    if (style.verticalAlignment == VerticalAlignment::Center) {
        top = (layout.height + textHeight) / 2;
    } else if (style.verticalAlignment == VerticalAlignment::Bottom) {
        top = textHeight;
    }
    for (std::size_t index = 0; index < breaking.lines.size(); ++index) {
        const LineSpan& line = breaking.lines[index];
        float pen = 0;
        if (style.alignment == TextAlignment::Center) {
            pen = (layout.width - line.width) / 2;
        } else if (style.alignment == TextAlignment::Right) {
            pen = layout.width - line.width;
        }
        const float lineTop =
            top - static_cast<float>(index) * (layout.lineHeight + layout.lineSpacing);
        char32_t previous = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = codePoints[i];
            if (c == U'\r') {
                continue;
            }
            const FontGlyph* glyph = font.findGlyph(c);
            // A missing glyph leaves the pen alone but still becomes the previous character,
            // matching advanceOf and breakLines.
            if (glyph == nullptr) {
                previous = c;
                continue;
            }
            pen += kerningOf(font, previous, c, scale);
            previous = c;
            if (glyph->width > 0 && glyph->height > 0) {
                PlacedGlyph placed;
                placed.x = pen + static_cast<float>(glyph->xOffset) * scale;
                placed.width = static_cast<float>(glyph->width) * scale;
                placed.height = static_cast<float>(glyph->height) * scale;
                // This is the glyph's bottom edge: with lineTop 100, a yOffset of 4 and a height
                // of 20 at scale 1, y is 76.
                placed.y = lineTop - static_cast<float>(glyph->yOffset) * scale - placed.height;
                placed.sourceX = glyph->x;
                placed.sourceY = glyph->y;
                placed.sourceWidth = glyph->width;
                placed.sourceHeight = glyph->height;
                placed.page = glyph->page;
                layout.glyphs.push_back(placed);
            }
            pen += static_cast<float>(glyph->xAdvance) * scale;
        }
    }
    return layout;
}

} // namespace engine
