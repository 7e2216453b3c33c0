/*
 * Checks the catalogues of the four languages against the texts the game uses. Keys come from a
 * scan of the sources, from the name tables and from the master list; readMoFile supplies the map
 * of translations they are looked up in. Further tests look at the translations themselves: their
 * plural forms, conversions, encoding and formatted length. The catalogue set by
 * setTranslationCatalog is shared by the whole program, so a test that installs a local one takes
 * it out again before that object is destroyed.
 */
#include "CatalogueSources.h"
#include "MoFile.h"
#include "audio/MusicSoundManager.h"
#include "audio/SoundManager.h"
#include "common/Translation.h"
#include "common/TranslationFormat.h"
#include "model/PlayerAtom.h"
#include "services/MoCatalog.h"
#include "services/MoCatalogPluralRule.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

const std::filesystem::path sourceRoot = QUILLORA_SOURCE_DIR;
// English is not listed because the keys are the English texts.
const std::vector<std::string> languages{"fr", "de", "es", "pt"};

using Texts = std::map<std::string, std::string>;

// An unreadable file is recorded as a failure and gives an empty map. EXPECT is used because the
// ASSERT macros work only in functions that return void.
Texts catalogue(const std::string& language) {
    const auto path =
        std::filesystem::path(QUILLORA_RESOURCES_DIR) / "data/locale" / (language + ".mo");
    // Binary mode keeps the bytes as they are, with no newline conversion on platforms that do
    // one.
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    auto texts = readMoFile(bytes);
    EXPECT_TRUE(texts.has_value()) << path << " is not a readable catalogue";
    return texts.value_or(Texts{});
}

// Fails for every text that the catalogue does not translate.
void expectTranslated(const Texts& texts, const std::string& language,
                      const std::vector<FoundText>& wanted) {
    // Goes on after a miss, so one run names each text still to be translated. An empty
    // translation counts as missing.
    for (const FoundText& text : wanted) {
        const auto found = texts.find(text.catalogueKey());
        EXPECT_TRUE(found != texts.end() && !found->second.empty())
            << language << ".mo has no translation of \"" << text.text
            << (text.plural.empty() ? "" : "\" / \"" + text.plural) << "\" (" << text.place
            << "); add it to assets/locale/quillora.pot and every .po, then run "
               "tools/assets/locale/make-catalogues";
    }
}

// The forms of a catalogue text: its one text, or the forms of a plural entry.
std::vector<std::string> formsOf(const std::string& text) {
    std::vector<std::string> forms;
    std::size_t start = 0;
    // Zero bytes separate the forms and none follows the last, which is why the rest is added
    // after the loop. "a\0b" gives "a" and "b"; a text without a zero byte gives itself, even when
    // it is empty.
    for (std::size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1) {
        forms.push_back(text.substr(start, end - start));
    }
    forms.push_back(text.substr(start));
    return forms;
}

// Checks the shape of the byte sequences, not the characters they stand for. For é, the bytes C3
// A9, C3 >> 5 is 6 and so announces two bytes, and A9 >> 6 is 2, as a following byte must be. A9
// in the leading place matches no pattern and fails.
bool isUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        // Also catches a sequence cut off by the end of the text, before the loop below would read
        // past it.
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// Offers a map of texts as the catalogue in use. It refers to the map without copying it, and find
// returns pointers into it, so the map has to outlive the table.
class TranslationTable : public TranslationCatalog {
public:
    explicit TranslationTable(const Texts& texts) : texts(texts) {}
    const std::string* find(std::string_view key) const override {
        // The map's default ordering compares strings only, so the view is turned into one for the
        // lookup.
        const auto found = texts.find(std::string(key));
        return found == texts.end() ? nullptr : &found->second;
    }

private:
    const Texts& texts;
};

TEST(Catalogues, TranslateEveryTextTheCodeLooksUp) {
    const auto looked = textsLookedUpIn(sourceRoot / "src");
    ASSERT_FALSE(looked.empty()) << "no tr(\"...\") found under src/: the scan is broken";
    std::vector<FoundText> named;
    // The scan sees only literals passed straight to the lookup functions, so the names from
    // tables are gathered by asking for them. This has to happen before a catalogue is installed
    // below, as the same calls then return translations instead of keys.
    SoundManager silent;
    const MusicSoundManager music(silent);
    for (int i = 0; i < music.getInstrumentNbr(); ++i) {
        named.push_back({music.getInstrumentName(MusicSoundManager::Instrument(i)), "instrument"});
    }
    for (int i = 0; i < PlayerAtom::getShapeNbr(); ++i) {
        named.push_back({PlayerAtom::getShapeName(PlayerAtom::ShapeType(i)), "cell shape"});
    }
    for (const std::string& language : languages) {
        const Texts texts = catalogue(language);
        expectTranslated(texts, language, looked);
        expectTranslated(texts, language, named);
        // The names the tables hand out really come back translated.
        const TranslationTable table(texts);
        // The table lives for one turn of the loop, so it is taken out again at the end of the
        // turn.
        setTranslationCatalog(&table);
        EXPECT_EQ(PlayerAtom::getShapeName(PlayerAtom::ShapeBuildings), texts.at("Buildings"));
        EXPECT_EQ(MusicSoundManager(silent).getInstrumentName(MusicSoundManager::Drums),
                  texts.at("Drums"));
        setTranslationCatalog(nullptr);
    }
}

TEST(Catalogues, HoldExactlyTheTextsOfTheMasterList) {
    const auto master = messageIdsOf(sourceRoot / "assets/locale/quillora.pot");
    ASSERT_GT(master.size(), 100u);
    for (const std::string& language : languages) {
        const Texts texts = catalogue(language);
        expectTranslated(texts, language, master);
        std::map<std::string, bool> listed;
        for (const FoundText& text : master) {
            listed[text.catalogueKey()] = true;
        }
        // The opposite direction: a text dropped from the master list must not linger in a
        // catalogue. The empty original is the header entry, which messageIdsOf leaves out.
        for (const auto& [original, translation] : texts) {
            EXPECT_TRUE(original.empty() || listed.count(original) == 1)
                << language << ".mo holds \"" << original << "\", which the master list lacks";
        }
        // Stops here if the header is absent, because at("") below would throw.
        ASSERT_EQ(texts.count(""), 1u);
        EXPECT_NE(texts.at("").find("charset=UTF-8"), std::string::npos);
    }
}

TEST(Catalogues, TranslationsKeepTheirConversionsAndZorbSignsInValidUtf8) {
    for (const std::string& language : languages) {
        const Texts texts = catalogue(language);
        // The number of plural forms is a property of the language, read from the plural rule in
        // its header.
        const unsigned long formCount = PluralRule::fromHeader(texts.at("")).getFormCount();
        for (const auto& [original, translation] : texts) {
            if (original.empty()) {
                continue;
            }
            SCOPED_TRACE(language + ": " + original);
            const std::vector<std::string> keys = formsOf(original);
            const std::vector<std::string> forms = formsOf(translation);
            // The two keys of a plural entry do not mean two forms: a language with three would
            // need three here.
            EXPECT_EQ(forms.size(), keys.size() == 1 ? 1 : formCount);
            for (const std::string& form : forms) {
                // Matching either key is enough, as the singular and the plural may differ in
                // their conversions.
                EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const std::string& key) {
                    return keepsConversionsOf(form, key);
                })) << form;
                // Counted against the last key, which is the plural where there is one and
                // otherwise the text itself.
                EXPECT_EQ(std::count(form.begin(), form.end(), '@'),
                          std::count(keys.back().begin(), keys.back().end(), '@'));
                EXPECT_TRUE(isUtf8(form));
                EXPECT_EQ(form.find('\n'), std::string::npos);
            }
        }
    }
}

TEST(Catalogues, TextsWithACountTakeTheFormOfTheirLanguage) {
    struct Expected {
        const char* language;
        std::vector<std::string> forms; // for 0, 1 and 2 ZORBs
    };
    // Zero is what tells the rules apart: French and Portuguese give it the singular, English,
    // German and Spanish the plural.
    const std::vector<Expected> expected{
        {"en", {"Use %d ZORBs?", "Use %d ZORB?", "Use %d ZORBs?"}},
        {"fr", {"Utiliser %d ZORB ?", "Utiliser %d ZORB ?", "Utiliser %d ZORBs ?"}},
        {"de", {"%d ZORBs einsetzen?", "%d ZORB einsetzen?", "%d ZORBs einsetzen?"}},
        {"es", {"¿Usar %d ZORBs?", "¿Usar %d ZORB?", "¿Usar %d ZORBs?"}},
        {"pt", {"Usar %d ZORB?", "Usar %d ZORB?", "Usar %d ZORBs?"}},
    };
    for (const Expected& language : expected) {
        MoCatalog catalog;
        // For English the catalogue stays unparsed and finds nothing, so trCount has to choose
        // between the two keys itself.
        if (std::string(language.language) != "en") {
            const auto path = std::filesystem::path(QUILLORA_RESOURCES_DIR) / "data/locale" /
                              (std::string(language.language) + ".mo");
            std::ifstream in(path, std::ios::binary);
            const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
            ASSERT_TRUE(catalog.parse(bytes)) << path;
        }
        setTranslationCatalog(&catalog);
        for (unsigned long count = 0; count < 3; ++count) {
            // The %d is still in place: trCount picks the form and leaves the formatting to its
            // caller.
            EXPECT_EQ(trCount("Use %d ZORB?", "Use %d ZORBs?", count), language.forms[count])
                << language.language << " " << count;
        }
        setTranslationCatalog(nullptr);
    }
}

TEST(Catalogues, NumberedTextsFitTheBuffersTheyAreFormattedInto) {
    struct Formatted {
        // A plural key contains a zero byte, at which a plain literal would end, so it is built
        // with its length: 18 + 1 + 18 = 37 for the level-up text.
        std::string key;
        std::size_t buffer;
        // The value put in for the number; a text without a conversion ignores it.
        int largest;
    };
    // The win window's lines are formatted into 32 bytes, the labels into 64 or 128.
    const std::vector<Formatted> formatted{
        {"Pack %d unlocked!", 32, 16},
        {"Pack %d finished!", 32, 16},
        {std::string("%d before level-up\0%d before level-up", 37), 32, 10},
        {std::string("%d before pack end\0%d before pack end", 37), 32, 9},
        {std::string("%d touch left\0%d touches left", 29), 64, 999},
        {"Touch a spot to place the bomb", 64, 0},
        {"Level %d", 64, 1600},
        {"Pack %d", 64, 16},
        {"Player %d", 64, 4},
        {"Player %d won!", 64, 4},
        {"or complete Pack %d", 128, 15},
        {std::string("%d ZORB is required!\0%d ZORBs are required!", 43), 512, 50},
    };
    for (const std::string& language : languages) {
        const Texts texts = catalogue(language);
        for (const Formatted& text : formatted) {
            SCOPED_TRACE(language + ": " + text.key);
            ASSERT_EQ(texts.count(text.key), 1u);
            for (const std::string& form : formsOf(texts.at(text.key))) {
                std::vector<char> buffer(text.buffer);
                // snprintf returns the length the whole text would need, without its closing zero,
                // even when it had to cut. At most 31 bytes therefore fit into 32, and an accented
                // letter takes two of them in UTF-8.
                const int length =
                    std::snprintf(buffer.data(), buffer.size(), form.c_str(), text.largest);
                // An error gives a negative length, which turns into a huge unsigned value and
                // fails as well.
                EXPECT_LT(std::size_t(length), text.buffer) << "cut to \"" << buffer.data() << "\"";
            }
        }
    }
}

} // namespace
