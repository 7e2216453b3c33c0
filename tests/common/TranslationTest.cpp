/*
 * Looks texts up through a replaceable catalog and checks which printf formats a translation may
 * use in place of its key. The catalog is shared state, set by pointer to a local object, so a
 * test that installs one sets it back to null before that object goes out of scope. The format
 * tests need no catalog: they run tables of strings through the two checking functions.
 */
#include "common/Translation.h"

#include "common/TranslationFormat.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace {
class FixedCatalog : public TranslationCatalog {
public:
    // The returned pointer leads into the map, so it is good only while the catalog and the entry
    // exist.
    const std::string* find(std::string_view key) const override {
        auto it = texts.find(std::string(key));
        return it == texts.end() ? nullptr : &it->second;
    }
    std::map<std::string, std::string> texts{{"Normal", "Normale"}};
};
} // namespace

TEST(Translation, KeysStayEnglishWithoutCatalogAndUntranslatedKeysPassThrough) {
    EXPECT_EQ(tr("Normal"), "Normal");
    FixedCatalog french;
    setTranslationCatalog(&french);
    EXPECT_EQ(tr("Normal"), "Normale");
    EXPECT_EQ(tr("Atom"), "Atom");
    setTranslationCatalog(nullptr);
    EXPECT_EQ(tr("Normal"), "Normal");
}

TEST(Translation, CountedTextsFollowEnglishWithoutAPluralEntry) {
    EXPECT_EQ(trCount("%d touch left", "%d touches left", 1), "%d touch left");
    // Zero takes the plural text too, and 11 shows that the last digit alone does not decide.
    for (unsigned long count : {0ul, 2ul, 11ul}) {
        EXPECT_EQ(trCount("%d touch left", "%d touches left", count), "%d touches left");
    }
    FixedCatalog plainTexts;
    setTranslationCatalog(&plainTexts);
    EXPECT_EQ(trCount("%d touch left", "%d touches left", 1), "%d touch left");
    setTranslationCatalog(nullptr);
}

TEST(TranslationFormat, ListsTheArgumentsAFormatTakes) {
    const std::vector<std::pair<const char*, const char*>> formats{
        {"Puzzle", ""},
        {"%d touches left", "d"},
        {"Pack %d: %s", "d s"},
        {"100%%", "%"},
        {"%-5.2f|%+03i|%'d", "f d d"},
        {"%ld %lld %hhu %zu %Lf", "ld lld hhu zu Lf"},
        {"%*d %.*s", "* d * s"},
        {"%x %c %p", "x c p"},
    };
    for (const auto& [text, conversions] : formats) {
        EXPECT_EQ(printfConversions(text), std::optional<std::string>(conversions)) << text;
    }
    // No value differs from the empty list "Puzzle" gives: a text without conversions is usable, a
    // broken or refused conversion is not.
    for (const char* unusable : {"%", "50%", "%5", "%y", "%hhhd", "%n", "%1$d", "%-", "%.3"}) {
        EXPECT_EQ(printfConversions(unusable), std::nullopt) << unusable;
    }
}

TEST(TranslationFormat, KeepsOnlyTranslationsThatTakeTheKeysArguments) {
    struct Case {
        const char* translation;
        const char* key;
        bool kept;
    };
    // Flags and width may change, so %3d can replace %d; type, number and order may not. "%d %%"
    // lists "d %" against "d" and fails, and "50%" is unusable as a key itself.
    const std::vector<Case> cases{
        {"Joueur %d", "Player %d", true},
        {"Il te faut %3d ZORBs !", "%d ZORBs are required!", true},
        {"Combat", "Battle", true},
        {"%s%s", "Player %d", false},
        {"Joueur", "Player %d", false},
        {"%d %d", "Player %d", false},
        {"Joueur %ld", "Player %d", false},
        {"%s : %d", "%d: %s", false},
        {"Joueur %n", "Player %d", false},
        {"Combat %s", "Battle", false},
        {"%d%%", "%d%%", true},
        {"%d %%", "%d", false},
        {"50 %", "50%", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keepsConversionsOf(c.translation, c.key), c.kept)
            << c.translation << " for " << c.key;
    }
}
