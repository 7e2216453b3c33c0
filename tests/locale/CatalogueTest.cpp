#include "CatalogueSources.h"
#include "MoFile.h"
#include "audio/MusicSoundManager.h"
#include "audio/SoundManager.h"
#include "common/Translation.h"
#include "model/PlayerAtom.h"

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
const std::vector<std::string> languages{"fr", "de", "es", "pt"};

using Texts = std::map<std::string, std::string>;

Texts catalogue(const std::string& language) {
    const auto path =
        std::filesystem::path(QUILLORA_RESOURCES_DIR) / "data/locale" / (language + ".mo");
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    auto texts = readMoFile(bytes);
    EXPECT_TRUE(texts.has_value()) << path << " is not a readable catalogue";
    return texts.value_or(Texts{});
}

// Fails for every text that the catalogue does not translate.
void expectTranslated(const Texts& texts, const std::string& language,
                      const std::vector<FoundText>& wanted) {
    for (const FoundText& text : wanted) {
        const auto found = texts.find(text.text);
        EXPECT_TRUE(found != texts.end() && !found->second.empty())
            << language << ".mo has no translation of \"" << text.text << "\" (" << text.place
            << "); add it to assets/locale/quillora.pot and every .po, then run "
               "tools/assets/locale/make-catalogues";
    }
}

// The printf conversions of a text in order, "%%" included.
std::string conversionsOf(const std::string& text) {
    std::string conversions;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            continue;
        }
        std::size_t end = text.find_first_of("%dsuxXcfgep", i + 1);
        if (end == std::string::npos) {
            end = text.size() - 1;
        }
        conversions += text.substr(i, end - i + 1) + " ";
        i = end;
    }
    return conversions;
}

bool isUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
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

class TranslationTable : public TranslationCatalog {
public:
    explicit TranslationTable(const Texts& texts) : texts(texts) {}
    const std::string* find(std::string_view key) const override {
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
            listed[text.text] = true;
        }
        for (const auto& [original, translation] : texts) {
            EXPECT_TRUE(original.empty() || listed.count(original) == 1)
                << language << ".mo holds \"" << original << "\", which the master list lacks";
        }
        ASSERT_EQ(texts.count(""), 1u);
        EXPECT_NE(texts.at("").find("charset=UTF-8"), std::string::npos);
    }
}

TEST(Catalogues, TranslationsKeepTheirConversionsAndZorbSignsInValidUtf8) {
    for (const std::string& language : languages) {
        for (const auto& [original, translation] : catalogue(language)) {
            if (original.empty()) {
                continue;
            }
            SCOPED_TRACE(language + ": " + original);
            EXPECT_EQ(conversionsOf(translation), conversionsOf(original));
            EXPECT_EQ(std::count(translation.begin(), translation.end(), '@'),
                      std::count(original.begin(), original.end(), '@'));
            EXPECT_TRUE(isUtf8(translation));
            EXPECT_EQ(translation.find('\n'), std::string::npos);
        }
    }
}

TEST(Catalogues, NumberedTextsFitTheBuffersTheyAreFormattedInto) {
    struct Formatted {
        const char* key;
        std::size_t buffer;
        int largest;
    };
    // The win window's lines are formatted into 32 bytes, the labels into 64 or 128.
    const std::vector<Formatted> formatted{
        {"Pack %d unlocked!", 32, 16},
        {"Pack %d finished!", 32, 16},
        {"%d before level-up", 32, 10},
        {"%d before pack end", 32, 9},
        {"%d touches left", 64, 999},
        {"Level %d", 64, 1600},
        {"Pack %d", 64, 16},
        {"Player %d", 64, 4},
        {"Player %d won!", 64, 4},
        {"or complete Pack %d", 128, 15},
        {"%d ZORBs are required!", 512, 50},
    };
    for (const std::string& language : languages) {
        const Texts texts = catalogue(language);
        for (const Formatted& text : formatted) {
            SCOPED_TRACE(language + ": " + text.key);
            ASSERT_EQ(texts.count(text.key), 1u);
            std::vector<char> buffer(text.buffer);
            const int length = std::snprintf(buffer.data(), buffer.size(),
                                             texts.at(text.key).c_str(), text.largest);
            EXPECT_LT(std::size_t(length), text.buffer) << "cut to \"" << buffer.data() << "\"";
        }
    }
}

} // namespace
