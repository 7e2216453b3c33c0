// The bitmap font against every text the game shows: the code's literals, the catalogues'
// translations and the letters of the languages it is translated into.
#include "AssetFiles.h"
#include "SourceTexts.h"
#include "engine/media/text/BitmapFont.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using assets::Picture;

const std::filesystem::path fontFolder() {
    return assets::resources() / "medias/fonts";
}

// Parsed once and shared by the tests. The static object keeps the returned reference valid until
// the program ends.
const engine::BitmapFont& font() {
    static const engine::BitmapFont loaded = [] {
        auto parsed = engine::BitmapFont::parse(assets::readFile(fontFolder() / "main-36.fnt"));
        if (!parsed) {
            // ADD_FAILURE works in a lambda that returns a value, where a fatal ASSERT would not
            // compile. The tiny stand-by font then lets the tests go on to report missing glyphs
            // instead of dereferencing an empty optional.
            ADD_FAILURE() << "main-36.fnt does not read";
            parsed = engine::BitmapFont::parse("common lineHeight=1\npage id=0 file=\"none\"\n");
        }
        return *parsed;
    }();
    return loaded;
}

// Every code point of the text that the font must draw (line breaks and tabs are layout).
void expectGlyphs(const std::string& text, const std::string& where) {
    std::u32string codePoints;
    // A fatal assertion leaves only this helper, so a caller looping over many texts still checks
    // the rest.
    ASSERT_TRUE(decodeUtf8(text, codePoints)) << where << ": not UTF-8: " << text;
    for (const char32_t code : codePoints) {
        if (code >= 0x20) {
            EXPECT_NE(font().findGlyph(code), nullptr)
                << where << ": no glyph U+" << std::hex << static_cast<unsigned>(code) << " in \""
                << text << "\"";
        }
    }
}

TEST(FontAssets, TheFontIsWhiteThirtySixPixelsOnItsOwnPage) {
    EXPECT_EQ(font().getSize(), 36);
    ASSERT_EQ(font().getPages().size(), 1u);
    EXPECT_EQ(font().getPages()[0], "main-36.png");
    const auto page = Picture::load(fontFolder() / font().getPages()[0]);
    ASSERT_TRUE(page);
    // Runs over the printable ASCII characters from '!' to '~'. The space is left out because it
    // has no ink to find.
    for (char32_t code = 0x21; code < 0x7f; ++code) {
        const engine::FontGlyph* glyph = font().findGlyph(code);
        ASSERT_NE(glyph, nullptr) << static_cast<char>(code);
        // Must come before the pixel checks, since Picture reads its buffer without checking
        // coordinates.
        ASSERT_TRUE(glyph->x >= 0 && glyph->y >= 0 && glyph->x + glyph->width <= page->width() &&
                    glyph->y + glyph->height <= page->height())
            << static_cast<char>(code);
        EXPECT_TRUE(page->hasInk(glyph->x, glyph->y, glyph->width, glyph->height))
            << static_cast<char>(code);
        for (int y = glyph->y; y < glyph->y + glyph->height; ++y) {
            for (int x = glyph->x; x < glyph->x + glyph->width; ++x) {
                // Fully transparent pixels are skipped because their colour is never seen.
                if (page->alpha(x, y) != 0) {
                    // The AND of three bytes is 255 only when each of them is 255. One channel at
                    // 254 already gives 254 and fails.
                    ASSERT_EQ(page->channel(x, y, 0) & page->channel(x, y, 1) &
                                  page->channel(x, y, 2),
                              255)
                        << "labels are tinted, so glyphs are white: " << static_cast<char>(code);
                }
            }
        }
    }
}

TEST(FontAssets, TheZorbSignIsARoundCoinAndPairsAreKerned) {
    // The coin is drawn in place of the '@' character, so text containing '@' shows it. Equal
    // width and height stand for roundness, and its height may differ from a capital O by at most
    // 4 pixels.
    const engine::FontGlyph* zorb = font().findGlyph(U'@');
    ASSERT_NE(zorb, nullptr);
    EXPECT_EQ(zorb->width, zorb->height);
    const engine::FontGlyph* capital = font().findGlyph(U'O');
    ASSERT_NE(capital, nullptr);
    EXPECT_NEAR(zorb->height, capital->height, 4);
    // A and V slope alike and must move together, which is a negative kerning. The pair of round
    // letters must have none.
    EXPECT_LT(font().getKerning(U'A', U'V'), 0);
    EXPECT_EQ(font().getKerning(U'o', U'o'), 0);
}

TEST(FontAssets, EveryLetterOfTheTranslatedLanguagesHasAGlyph) {
    expectGlyphs("àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ«»", "French");
    expectGlyphs("äöüßÄÖÜ„“", "German");
    expectGlyphs("áéíóúñüÁÉÍÓÚÑÜ¿¡ªº", "Spanish");
    expectGlyphs("áâãàçéêíóôõúÁÂÃÀÇÉÊÍÓÔÕÚ", "Portuguese");
}

TEST(FontAssets, EveryTextOfTheCodeHasItsGlyphs) {
    int translated = 0;
    // Every literal is checked, not just those passed to tr, because a text may reach a label
    // untranslated.
    for (const SourceLiteral& literal : gameLiterals(assets::sourceRoot() / "src")) {
        expectGlyphs(literal.text, literal.file);
        translated += literal.translated ? 1 : 0;
    }
    EXPECT_GT(translated, 0) << "no tr(...) text found: the scan of the code is broken";
}

TEST(FontAssets, EveryTranslationOfTheCataloguesHasItsGlyphs) {
    const auto texts = catalogueTexts(assets::sourceRoot() / "assets/locale");
    // catalogueTexts returns an empty list for a missing folder, and without this line the loop
    // below would pass with nothing checked.
    ASSERT_FALSE(texts.empty()) << "no catalogue found in assets/locale";
    for (const std::string& text : texts) {
        expectGlyphs(text, "assets/locale");
    }
}

TEST(FontAssets, TheScanFindsLiteralsPastCommentsEscapesAndRawStrings) {
    // The delimiter named source lets the fixture contain a raw string of its own. Backslashes in
    // here are plain characters, so the scanner sees the escapes just as they stand in a source
    // file.
    const std::string source = R"source(
        // a "quoted" word in a comment
        /* "and" in a block */
        const char quote = '"';
        label->setString(tr("Use %d ZORBs?"));
        auto path = std::string("medias/fonts/main-36.fnt");
        show(tr(  "Say \"Hi\"\n"));
        auto raw = R"x(raw "text")x";
        auto bytes = "\x04";
        int big = 1'000'000; auto after = "after";
    )source";
    const auto literals = stringLiterals(source, "fixture");
    // The fixture has six literals outside comments. The one with the byte escape is dropped,
    // which leaves five.
    ASSERT_EQ(literals.size(), 5u);
    EXPECT_EQ(literals[0].text, "Use %d ZORBs?");
    EXPECT_TRUE(literals[0].translated);
    EXPECT_EQ(literals[1].text, "medias/fonts/main-36.fnt");
    EXPECT_FALSE(literals[1].translated);
    EXPECT_EQ(literals[2].text, "Say \"Hi\"\n");
    EXPECT_TRUE(literals[2].translated);
    EXPECT_EQ(literals[3].text, "raw \"text\"");
    EXPECT_EQ(literals[4].text, "after");
}

TEST(FontAssets, CatalogueTextsJoinTheirContinuedLines) {
    const auto folder = std::filesystem::path(QUILLORA_TEST_DATA_DIR) / "locale";
    const auto texts = catalogueTexts(folder);
    // The catalogue's header is itself a msgstr, so it comes back as the first text along with the
    // two translations.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Language: xx\n");
    EXPECT_EQ(texts[1], "Utiliser %d ZORBs ?");
    EXPECT_EQ(texts[2], "C'est «\u00a0parti\u00a0» !\n");
}

} // namespace
