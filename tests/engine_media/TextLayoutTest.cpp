#include "engine/media/text/TextLayout.h"

#include "FontFixture.h"

#include <gtest/gtest.h>

using engine::TextAlignment;
using engine::TextLayout;
using engine::TextOverflow;
using engine::TextStyle;
using engine::VerticalAlignment;

namespace {

TextLayout layOut(std::string_view text, const TextStyle& style = {}) {
    return engine::layOutText(fixtureFont(), text, style);
}

// A side of 0 sets no limit: a box of 45 by 0 wraps at 45 and grows as high as its lines need.
TextStyle box(float width, float height, TextOverflow overflow = TextOverflow::None) {
    TextStyle style;
    style.boxWidth = width;
    style.boxHeight = height;
    style.overflow = overflow;
    return style;
}

} // namespace

TEST(TextLayout, PlacesGlyphsByAdvanceOffsetAndKerning) {
    const TextLayout plain = layOut("AB");
    EXPECT_FLOAT_EQ(plain.width, 20);
    EXPECT_FLOAT_EQ(plain.height, 20);
    EXPECT_EQ(plain.lineCount, 1);
    ASSERT_EQ(plain.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(plain.glyphs[0].x, 1);
    EXPECT_FLOAT_EQ(plain.glyphs[0].y, 4); // 20 − 4 (offset) − 12 (height)
    EXPECT_FLOAT_EQ(plain.glyphs[0].width, 8);
    EXPECT_FLOAT_EQ(plain.glyphs[0].height, 12);
    EXPECT_FLOAT_EQ(plain.glyphs[1].x, 11);

    // Kerning draws the V 2 closer, which shortens the width from 20 to 18 and moves the second
    // glyph from 11 to 9.
    const TextLayout kerned = layOut("AV");
    EXPECT_FLOAT_EQ(kerned.width, 18);
    EXPECT_FLOAT_EQ(kerned.glyphs[1].x, 9);
}

TEST(TextLayout, FontSizeScalesTheFont) {
    TextStyle style;
    // Twice the font's own size of 16, so advances, offsets and line height all double.
    style.fontSize = 32;
    const TextLayout layout = layOut("A", style);
    EXPECT_FLOAT_EQ(layout.scale, 2);
    EXPECT_FLOAT_EQ(layout.width, 20);
    EXPECT_FLOAT_EQ(layout.height, 40);
    EXPECT_FLOAT_EQ(layout.lineHeight, 40);
    EXPECT_FLOAT_EQ(layout.glyphs[0].x, 2);
    EXPECT_FLOAT_EQ(layout.glyphs[0].y, 8);
    EXPECT_FLOAT_EQ(layout.glyphs[0].height, 24);
}

TEST(TextLayout, AlignsInsideTheBox) {
    struct Case {
        TextAlignment alignment;
        VerticalAlignment vertical;
        float x;
        float y;
    };
    // The text is 20 × 20 in a box of 100 × 50. Across, the free 80 gives 0, 40 or 80, plus the
    // glyph's offset of 1; upwards, the free 30 gives 30, 15 or 0, plus 4.
    for (const Case& c : {
             Case{TextAlignment::Left, VerticalAlignment::Top, 1, 34},
             Case{TextAlignment::Center, VerticalAlignment::Center, 41, 19},
             Case{TextAlignment::Right, VerticalAlignment::Bottom, 81, 4},
         }) {
        TextStyle style = box(100, 50);
        style.alignment = c.alignment;
        style.verticalAlignment = c.vertical;
        const TextLayout layout = layOut("AA", style);
        EXPECT_FLOAT_EQ(layout.width, 100);
        EXPECT_FLOAT_EQ(layout.height, 50);
        EXPECT_FLOAT_EQ(layout.glyphs[0].x, c.x) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(layout.glyphs[0].y, c.y) << static_cast<int>(c.vertical);
    }
}

TEST(TextLayout, CentresEachLineOnItsOwnWidthWithoutTrailingSpaces) {
    TextStyle style;
    style.alignment = TextAlignment::Center;
    const TextLayout layout = layOut("AAA\nA  ", style);
    EXPECT_FLOAT_EQ(layout.width, 30);
    // Spaces make no glyphs, so index 3 is the A of the second line.
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_FLOAT_EQ(layout.glyphs[3].x, 11); // (30 − 10) / 2 + 1
}

TEST(TextLayout, WrapsAtSpacesInsideTheBoxWidth) {
    // Each word is 30 wide and the two with their space 65, too much for 45. The first line's
    // glyphs stand one line higher, at 20 + 4 = 24.
    const TextLayout layout = layOut("AAA AAA", box(45, 0));
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_FLOAT_EQ(layout.height, 40);
    ASSERT_EQ(layout.glyphs.size(), 6u);
    EXPECT_FLOAT_EQ(layout.glyphs[2].y, 24);
    EXPECT_FLOAT_EQ(layout.glyphs[3].x, 1); // the second line starts at the left edge
    EXPECT_FLOAT_EQ(layout.glyphs[3].y, 4);

    TextStyle unwrapped = box(45, 0);
    unwrapped.wordWrap = false;
    EXPECT_EQ(layOut("AAA AAA", unwrapped).lineCount, 1);
}

TEST(TextLayout, CountsLines) {
    struct Case {
        const char* text;
        float boxWidth;
        int lines;
    };
    // An empty text has no line, but a newline at the end opens one more. In a width of 25 two As
    // fit, so five of them split into 2, 2 and 1.
    for (const Case& c : {
             Case{"", 0, 0},
             Case{"A", 0, 1},
             Case{"A\nA", 0, 2},
             Case{"A\n", 0, 2},
             Case{"A\n\nA", 0, 3},
             Case{"AAAAA", 25, 3}, // a word wider than the box is split
             Case{"AA AA AA", 25, 3},
             Case{"AA    AA", 25, 2}, // spaces at a break vanish
             Case{"iiiiii iiiiii", 30, 2},
         }) {
        EXPECT_EQ(layOut(c.text, box(c.boxWidth, 0)).lineCount, c.lines) << c.text;
    }
}

TEST(TextLayout, LineHeightAndSpacingSetTheTextHeight) {
    TextStyle style;
    style.lineHeight = 30;
    style.lineSpacing = 4;
    const TextLayout layout = layOut("A\nA\nA", style);
    // Spacing goes between lines, not after the last: 3 × 30 + 2 × 4 = 98. The second line begins
    // 34 below the top, and its glyph's bottom lies 4 + 12 = 16 lower.
    EXPECT_FLOAT_EQ(layout.height, 98);
    EXPECT_FLOAT_EQ(layout.glyphs[1].y, 98 - 34 - 16);
}

TEST(TextLayout, ShrinkToFitKeepsWordsWhole) {
    // Ten As are 100 wide, so half size fits them into 50 on one line instead of splitting the
    // word. The layout still reports the box's height of 20, though the line is then 10 high.
    const TextLayout word = layOut("AAAAAAAAAA", box(50, 20, TextOverflow::ShrinkToFit));
    EXPECT_NEAR(word.scale, 0.5, 1e-3);
    EXPECT_EQ(word.lineCount, 1);
    EXPECT_FLOAT_EQ(word.width, 50);
    EXPECT_FLOAT_EQ(word.height, 20);

    // Two lines would be 40 high in a box 20 high: one line at 45/65 of the size fits.
    const TextLayout words = layOut("AAA AAA", box(45, 20, TextOverflow::ShrinkToFit));
    EXPECT_NEAR(words.scale, 45.0 / 65.0, 1e-3);
    EXPECT_EQ(words.lineCount, 1);
    EXPECT_NEAR(words.lineHeight, 20 * 45.0 / 65.0, 1e-2);
    for (const engine::PlacedGlyph& glyph : words.glyphs) {
        EXPECT_LE(glyph.x + glyph.width, 45.01f);
        EXPECT_GE(glyph.y, -0.01f);
        EXPECT_LE(glyph.y + glyph.height, 20.01f);
    }

    // 20 × 20 fits this box as it is, so nothing is scaled.
    const TextLayout fitting = layOut("AA", box(50, 20, TextOverflow::ShrinkToFit));
    EXPECT_FLOAT_EQ(fitting.scale, 1);
}

TEST(TextLayout, ResizeHeightFollowsTheText) {
    // The box's height of 100 gives way to the two lines' 40, while its width of 45 stays although
    // the lines are 30 wide.
    const TextLayout layout = layOut("AAA AAA", box(45, 100, TextOverflow::ResizeHeight));
    EXPECT_FLOAT_EQ(layout.width, 45);
    EXPECT_FLOAT_EQ(layout.height, 40);
    EXPECT_EQ(layout.lineCount, 2);
}

// The second text is written as two literals because a hex escape would otherwise take the
// following A as one more digit. Its broken byte must not swallow that A either.
TEST(TextLayout, DecodesUtf8AndSkipsWhatTheFontLacks) {
    const TextLayout accented = layOut("é€A");
    ASSERT_EQ(accented.glyphs.size(), 3u);
    EXPECT_FLOAT_EQ(accented.glyphs[0].height, 15);
    EXPECT_FLOAT_EQ(accented.glyphs[2].x, 23); // 10 + 12 + 1
    EXPECT_FLOAT_EQ(accented.width, 32);

    // An emoji the font lacks and a broken byte take no room.
    const TextLayout missing = layOut("A\xF0\x9F\x98\x80\xC3"
                                      "A");
    ASSERT_EQ(missing.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(missing.width, 20);
}
