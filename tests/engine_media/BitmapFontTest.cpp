/*
 * Checks how text descriptions of bitmap fonts are read: first the metrics, glyphs and kerning of
 * a shared fixture font, then short inline descriptions with unusual, refused or incomplete
 * content. A refused description gives a result that tests as false, and looking up a glyph the
 * font lacks gives null.
 */
#include "FontFixture.h"

#include <gtest/gtest.h>

using engine::BitmapFont;

TEST(BitmapFont, ReadsTheFixtureMetrics) {
    const BitmapFont& font = fixtureFont();
    EXPECT_EQ(font.getSize(), 16);
    EXPECT_EQ(font.getLineHeight(), 20);
    EXPECT_EQ(font.getBase(), 16);
    ASSERT_EQ(font.getPages().size(), 1u);
    EXPECT_EQ(font.getPages()[0], "fixture.png");

    const engine::FontGlyph* a = font.findGlyph(U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, 8);
    EXPECT_EQ(a->height, 12);
    EXPECT_EQ(a->xOffset, 1);
    EXPECT_EQ(a->yOffset, 4);
    EXPECT_EQ(a->xAdvance, 10);
    ASSERT_NE(font.findGlyph(U'é'), nullptr);
    EXPECT_EQ(font.findGlyph(U'é')->height, 15);
    EXPECT_EQ(font.findGlyph(U'€')->xAdvance, 12);
    EXPECT_EQ(font.findGlyph(U'ß'), nullptr);

    // Kerning depends on the order of the pair: V after A moves 2 closer, while A after V gives 0.
    EXPECT_EQ(font.getKerning(U'A', U'V'), -2);
    EXPECT_EQ(font.getKerning(U'V', U'A'), 0);
}

TEST(BitmapFont, ReadsQuotedNamesAndWindowsLineEnds) {
    // The negative size is read as its magnitude, 24. Pages are placed by id and not by the order
    // of their lines, and the width of -5 becomes 0 while the rest of the glyph is kept.
    const auto font = BitmapFont::parse("info size=-24\r\n"
                                        "common lineHeight=30 base=24 pages=2\r\n"
                                        "page id=1 file=\"second page.png\"\r\n"
                                        "page id=0 file=\"first.png\"\r\n"
                                        "char id=66 x=3 y=4 width=-5 height=6 page=1\r\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getSize(), 24);
    ASSERT_EQ(font->getPages().size(), 2u);
    EXPECT_EQ(font->getPages()[0], "first.png");
    EXPECT_EQ(font->getPages()[1], "second page.png");
    const engine::FontGlyph* b = font->findGlyph(U'B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, 0);
    EXPECT_EQ(b->height, 6);
    EXPECT_EQ(b->page, 1);
}

TEST(BitmapFont, RefusesDescriptionsWithoutLinesOrPages) {
    // In turn: nothing at all, no common line, no page, a line height of 0, and a page id far too
    // large.
    for (const char* description : {
             "",
             "info size=16\nchar id=65 width=8 height=8 xadvance=9\n",
             "common lineHeight=20\n",
             "common lineHeight=0\npage id=0 file=\"a.png\"\n",
             "common lineHeight=20\npage id=99999 file=\"a.png\"\n",
         }) {
        EXPECT_FALSE(BitmapFont::parse(description)) << description;
    }
}

TEST(BitmapFont, SkipsCharactersOutsideUnicodeAndDefaultsTheSize) {
    // 1114112 is 0x110000, one past the last Unicode code point. Bad characters and kerning pairs
    // do not make the parse fail. With no info line, the size falls back to the line height, 18.
    const auto font = BitmapFont::parse("common lineHeight=18\npage id=0 file=\"p.png\"\n"
                                        "char id=1114112 width=4\nchar id=-1 width=4\n"
                                        "kerning first=-1 second=65 amount=3\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getSize(), 18);
    EXPECT_EQ(font->findGlyph(static_cast<char32_t>(-1)), nullptr);
    EXPECT_EQ(font->findGlyph(0x110000), nullptr);
}
