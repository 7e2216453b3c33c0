/*
 * Checks the reader of compiled gettext catalogues and the plural rules it takes from their
 * headers. Sources are compiled to bytes, parsed into a catalogue and looked up directly, or
 * through tr and trCount once the catalogue is installed globally. Bytes are then damaged at known
 * offsets of the format to show that bad tables are refused whole and bad entries one by one.
 * Plural rules are also tested alone, against a list of counts. Each test that installs its local
 * catalogue uninstalls it before returning, since the global would outlive it.
 */
#include "services/MoCatalog.h"

#include "CompiledCatalog.h"
#include "services/MoCatalogPluralRule.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {
// Turns a null result into a visible word, so a missing key can be compared and printed like a
// text.
std::string lookUp(const MoCatalog& catalog, std::string_view key) {
    const std::string* found = catalog.find(key);
    return found != nullptr ? *found : "(none)";
}
} // namespace

TEST(MoCatalog, ReadsCataloguesOfBothByteOrders) {
    for (const char* byteOrder : {"little", "big"}) {
        const std::vector<unsigned char> bytes = compileCatalog(frenchSource(), byteOrder);
        // An empty result means the compiler did not run, which would make every later check
        // misleading.
        ASSERT_FALSE(bytes.empty()) << "msgfmt failed";
        MoCatalog catalog;
        ASSERT_TRUE(catalog.parse(bytes)) << byteOrder;
        EXPECT_EQ(lookUp(catalog, "Bell"), "Cloche") << byteOrder;
        EXPECT_EQ(lookUp(catalog, "Play Quillora for FREE!"), "Joue à Quillora GRATUITEMENT !");
        EXPECT_EQ(lookUp(catalog, "Line\nbreak"), "Saut\nde ligne");
        EXPECT_EQ(*catalog.findPlural("%d ZORB", "%d ZORBs", 2), "%d ZORBs !");
        // Gettext joins a context and its key with the byte 4. The hex escape ends at P, which is
        // no hex digit. The bare key on the next line must not find this entry.
        EXPECT_EQ(lookUp(catalog, "menu\x04Play"), "Jouer");
        EXPECT_EQ(lookUp(catalog, "Play"), "(none)");
        EXPECT_EQ(lookUp(catalog, "Untranslated"), "(none)");
        EXPECT_EQ(lookUp(catalog, ""), "(none)");
        // These are the five keys found above; the header and the untranslated entry are not
        // counted.
        EXPECT_EQ(catalog.size(), 5u);
    }
}

TEST(MoCatalog, ClearEmptiesTheTableAndTranslationGoesBackToTheKeys) {
    MoCatalog catalog;
    ASSERT_TRUE(catalog.parse(compileCatalog(frenchSource())));
    setTranslationCatalog(&catalog);
    EXPECT_EQ(tr("Bell"), "Cloche");
    EXPECT_EQ(tr("Piano"), "Piano");
    catalog.clear();
    // The catalogue is still installed but empty, so tr has to fall back to the key itself.
    EXPECT_EQ(tr("Bell"), "Bell");
    setTranslationCatalog(nullptr);
}

TEST(MoCatalog, RefusesWhatIsNoCatalogue) {
    const std::vector<unsigned char> good = compileCatalog(frenchSource());
    // The changes below index into the header and copy 27 bytes of it, so the file must be longer
    // than that.
    ASSERT_GT(good.size(), 28u);
    std::vector<unsigned char> badMagic = good;
    badMagic[0] ^= 0xff;
    std::vector<unsigned char> laterRevision = good;
    // Bytes 4 to 7 hold the revision, lowest byte first, with the major number in the upper half.
    // A 2 in byte 6 makes it major revision 2.
    laterRevision[6] = 2;
    // The last case is one byte short of the 28-byte header.
    for (const auto& bytes : {std::vector<unsigned char>{}, badMagic, laterRevision,
                              std::vector<unsigned char>(good.begin(), good.begin() + 27)}) {
        MoCatalog catalog;
        EXPECT_FALSE(catalog.parse(bytes));
        EXPECT_EQ(catalog.size(), 0u);
    }
}

TEST(MoCatalog, EntriesPointingOutsideTheBytesAreLeftOut) {
    const std::vector<unsigned char> good = compileCatalog(frenchSource());
    // Every cut of the file parses without reading past it and keeps only whole entries.
    for (std::size_t size = 28; size < good.size(); ++size) {
        MoCatalog catalog;
        // The result is not checked, because a cut may fall in the tables or in the texts.
        catalog.parse(std::span<const unsigned char>(good.data(), size));
        // Bell may be absent from a cut file, but if it is found it must be whole.
        if (const std::string* bell = catalog.find("Bell")) {
            EXPECT_EQ(*bell, "Cloche") << size;
        }
    }

    // A table reaching past the end is no catalogue; a text reaching past it is left out.
    std::vector<unsigned char> hugeCount = good;
    // Bytes 8 to 11 hold the number of strings. All ones make it 4294967295, and at 8 bytes for
    // each table entry no such table fits in the file.
    hugeCount[8] = hugeCount[9] = hugeCount[10] = hugeCount[11] = 0xff;
    MoCatalog refused;
    EXPECT_FALSE(refused.parse(hugeCount));
    EXPECT_EQ(refused.size(), 0u);

    std::vector<unsigned char> longText = good;
    // Bytes 16 to 19 give the offset of the translations table, lowest byte first. The top byte is
    // widened to unsigned before the shift, so that it cannot run into the sign bit of an int.
    const std::uint32_t translations = longText[16] | longText[17] << 8 | longText[18] << 16 |
                                       static_cast<std::uint32_t>(longText[19]) << 24;
    // A table entry is a 4-byte length and a 4-byte offset. Adding 8 skips the header's entry, and
    // 3 more reaches the top byte of the next length, which becomes at least 2130706432.
    longText[translations + 8 + 3] = 0x7f; // the length of the first translation after the header
    MoCatalog catalog;
    EXPECT_TRUE(catalog.parse(longText));
    // One of the five entries is lost and the others stay usable.
    EXPECT_EQ(catalog.size(), 4u);
    EXPECT_EQ(catalog.find("%d ZORB"), nullptr);
    EXPECT_EQ(lookUp(catalog, "Bell"), "Cloche");
}

namespace {
// The counts are passed by value and overwritten in place, so each form stands at the position of
// its count.
std::vector<unsigned long> formsFor(const PluralRule& rule, std::vector<unsigned long> counts) {
    for (unsigned long& count : counts) {
        count = rule.formFor(count);
    }
    return counts;
}

// Picked to separate rules that look at the last one or two digits: 11, 12 and 111 often differ
// from 21, 22 and 101. The expected lists below follow this order and must change with it.
const std::vector<unsigned long> someCounts{0, 1, 2, 3, 5, 11, 12, 21, 22, 25, 101, 111, 1000};
} // namespace

TEST(PluralRule, EvaluatesTheRulesOfRealLanguages) {
    struct Language {
        const char* pluralForms;
        std::vector<unsigned long> forms;
    };
    // In the fifth rule 21 ends in 1 and gives form 0, but 11 is excepted and gives 2. Likewise 22
    // gives form 1, while 12 fails both limits on n%100 and gives 2.
    const std::vector<Language> languages{
        {"nplurals=2; plural=(n != 1);", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"nplurals=2; plural=(n > 1);", {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"nplurals=1; plural=0;", std::vector<unsigned long>(13, 0)},
        {" nplurals = 3 ; plural = (n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) "
         "? 1 : 2);",
         {2, 0, 1, 1, 2, 2, 2, 2, 1, 2, 2, 2, 2}},
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
         "n%100>=20) ? 1 : 2);",
         {2, 0, 1, 1, 2, 2, 2, 0, 1, 2, 0, 2, 2}},
        {"nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : "
         "n%100>=11 ? 4 : 5);",
         {0, 1, 2, 3, 3, 4, 4, 4, 4, 4, 5, 4, 5}},
        {"nplurals=2; plural=!(n == 1);", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Language& language : languages) {
        const auto rule = PluralRule::parse(language.pluralForms);
        ASSERT_TRUE(rule.has_value()) << language.pluralForms;
        EXPECT_EQ(formsFor(*rule, someCounts), language.forms) << language.pluralForms;
    }
    // A rule built without a text is the English one, so it must agree with the first entry of the
    // table.
    const PluralRule english;
    EXPECT_EQ(english.getFormCount(), 2u);
    EXPECT_EQ(formsFor(english, someCounts), languages[0].forms);
}

TEST(PluralRule, HostileOrBrokenRulesFallBackToEnglish) {
    const std::vector<unsigned long> english = formsFor(PluralRule(), someCounts);
    // Short enough to pass the length bound, too deep for the nesting bound.
    const std::string deep = std::string(200, '(') + "n" + std::string(200, ')');
    // Negations nest without any parentheses, so they need a depth bound as well.
    const std::string negations = std::string(400, '!') + "n";
    // This sum grows to 601 characters without nesting, so it is its length that gets it refused.
    std::string longSum = "n";
    while (longSum.size() < 600) {
        longSum += "+n";
    }
    for (const std::string& broken :
         {std::string("nplurals=2;"), std::string("plural=n!=1;"),
          std::string("nplurals=0; plural=0;"), std::string("nplurals=1000; plural=n;"),
          std::string("nplurals=x; plural=n;"), std::string("nplurals=2; plural=n >;"),
          std::string("nplurals=2; plural=n ? : 1;"), std::string("nplurals=2; plural=(n;"),
          std::string("nplurals=2; plural=n m;"), std::string("nplurals=2; plural=-n;"),
          std::string("nplurals=2; plural=99999999999999999999999;"),
          "nplurals=2; plural=" + deep + ";", "nplurals=2; plural=" + negations + ";",
          "nplurals=2; plural=" + longSum + ";"}) {
        EXPECT_EQ(PluralRule::parse(broken), std::nullopt) << broken.substr(0, 60);
        // The same text inside a header must not fail: fromHeader answers with the English rule
        // where parse answers with nothing.
        const PluralRule fallback = PluralRule::fromHeader("Plural-Forms: " + broken + "\n");
        EXPECT_EQ(formsFor(fallback, someCounts), english) << broken.substr(0, 60);
    }
    // Rules that parse but cannot give a form for some counts give English's for those.
    for (const char* partial : {"nplurals=2; plural=n/0;", "nplurals=2; plural=n%(n-n);",
                                "nplurals=2; plural=5;", "nplurals=2; plural=n-1;"}) {
        const auto rule = PluralRule::parse(partial);
        ASSERT_TRUE(rule.has_value()) << partial;
        for (unsigned long count : someCounts) {
            EXPECT_LT(rule->formFor(count), 2u);
        }
        // For n-1 this is the rule's own answer; for the other three it is the English fallback
        // for one.
        EXPECT_EQ(rule->formFor(1), 0u) << partial;
    }
    // Division by zero only where it is evaluated.
    const auto guarded = PluralRule::parse("nplurals=2; plural=n==0 ? 0 : 10/n > 1;");
    ASSERT_TRUE(guarded.has_value());
    EXPECT_EQ(formsFor(*guarded, {0, 1, 5, 6}), (std::vector<unsigned long>{0, 1, 1, 0}));
    // A one-form language with English's rule still stays on its one form.
    const auto single = PluralRule::parse("nplurals=1; plural=n/0;");
    ASSERT_TRUE(single.has_value());
    EXPECT_EQ(single->formFor(2), 0u);
}

TEST(PluralRule, IsReadFromTheHeaderLineThatNamesIt) {
    // The text after the Plural-Forms line must not leak in: with plural=n from X-Other, a count
    // of 1 would give form 1 instead of 0.
    const PluralRule french = PluralRule::fromHeader(
        "Project-Id-Version: Quillora\nLanguage: fr\nPlural-Forms: nplurals=2; plural=(n > "
        "1);\nX-Other: plural=n;\n");
    EXPECT_EQ(formsFor(french, {0, 1, 2}), (std::vector<unsigned long>{0, 0, 1}));
    const PluralRule none = PluralRule::fromHeader("Language: fr\nX-Plural-Forms: nplurals=1;");
    EXPECT_EQ(formsFor(none, {0, 1, 2}), (std::vector<unsigned long>{1, 0, 1}));
}

TEST(MoCatalog, PluralEntriesGiveTheFormTheCatalogueRuleChooses) {
    MoCatalog catalog;
    ASSERT_TRUE(catalog.parse(compileCatalog(frenchSource())));
    // French uses the singular for 0 and 1.
    EXPECT_EQ(*catalog.findPlural("%d ZORB", "%d ZORBs", 0), "%d ZORB");
    EXPECT_EQ(*catalog.findPlural("%d ZORB", "%d ZORBs", 1), "%d ZORB");
    EXPECT_EQ(*catalog.findPlural("%d ZORB", "%d ZORBs", 2), "%d ZORBs !");
    // A plural entry answers only to both its keys.
    EXPECT_EQ(catalog.findPlural("%d ZORB", "%d ZORBs!", 2), nullptr);
    EXPECT_EQ(catalog.findPlural("%d ZORBs", "%d ZORBs", 2), nullptr);
    // A plural entry cannot be reached without a count, and on the next line a plain entry cannot
    // be reached with one.
    EXPECT_EQ(catalog.find("%d ZORB"), nullptr);
    EXPECT_EQ(catalog.findPlural("Bell", "Bells", 1), nullptr);
    EXPECT_EQ(catalog.findPlural("Untranslated", "Untranslated", 2), nullptr);
    setTranslationCatalog(&catalog);
    EXPECT_EQ(trCount("%d ZORB", "%d ZORBs", 0), "%d ZORB");
    EXPECT_EQ(trCount("%d ZORB", "%d ZORBs", 7), "%d ZORBs !");
    // The catalogue lacks this key, so the English rule applies and 0 takes the plural, unlike the
    // French result for 0 above.
    EXPECT_EQ(trCount("%d touch left", "%d touches left", 0), "%d touches left");
    catalog.clear();
    // Once the catalogue is cleared its French rule is gone too: the same call gave the singular
    // before.
    EXPECT_EQ(trCount("%d ZORB", "%d ZORBs", 0), "%d ZORBs");
    setTranslationCatalog(nullptr);
}

TEST(MoCatalog, ATranslationThatWouldFormatOtherArgumentsShowsTheEnglishKey) {
    // The first, third, fourth and fifth entries each break the match with their key in another
    // way: wrong types, a numbered argument, %n, which writes through a pointer, and a conversion
    // the key does not have. The plural entries after them have three forms each, to show which
    // key a form is held to and what one bad form does to its entry.
    const char* source = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=3; plural=n==1 ? 0 : n==2 ? 1 : 2;\n"

msgid "Player %d"
msgstr "%s%s"

msgid "Level %d"
msgstr "Niveau %d"

msgid "Pack %d"
msgstr "Pack %1$d"

msgid "%d before pack end"
msgstr "Encore %n"

msgid "Battle"
msgstr "Combat %s"

msgid "%d touch left"
msgid_plural "%d touches left"
msgstr[0] "%d coup"
msgstr[1] "%d coups"
msgstr[2] "%d coupes"

msgid "Use %d ZORB?"
msgid_plural "Use %d ZORBs?"
msgstr[0] "Utiliser %d ZORB ?"
msgstr[1] "Utiliser %s ZORBs ?"
msgstr[2] "Utiliser %d ZORBs ?"

msgid "Room %d"
msgid_plural "%s rooms"
msgstr[0] "Salle %d"
msgstr[1] "%s salles"
msgstr[2] "%s salles"

msgid "One ZORB"
msgid_plural "%d ZORBs"
msgstr[0] "Un ZORB"
msgstr[1] "%d ZORBs"
msgstr[2] "%d ZORBs !"
)";
    MoCatalog catalog;
    ASSERT_TRUE(catalog.parse(compileCatalog(source)));
    for (const char* refused : {"Player %d", "Pack %d", "%d before pack end", "Battle"}) {
        EXPECT_EQ(catalog.find(refused), nullptr) << refused;
    }
    EXPECT_EQ(lookUp(catalog, "Level %d"), "Niveau %d");
    // A count of 3 picks the last form, which is good by itself, but the %s in the middle form
    // drops the whole entry.
    EXPECT_EQ(catalog.findPlural("Use %d ZORB?", "Use %d ZORBs?", 3), nullptr);
    EXPECT_EQ(*catalog.findPlural("%d touch left", "%d touches left", 1), "%d coup");
    EXPECT_EQ(*catalog.findPlural("%d touch left", "%d touches left", 2), "%d coups");
    EXPECT_EQ(*catalog.findPlural("%d touch left", "%d touches left", 5), "%d coupes");
    // The first form may leave out the number because the singular key does so too; the others
    // carry the %d of the plural key.
    EXPECT_EQ(*catalog.findPlural("One ZORB", "%d ZORBs", 1), "Un ZORB");
    EXPECT_EQ(*catalog.findPlural("One ZORB", "%d ZORBs", 9), "%d ZORBs !");
    // A catalogue cannot vouch for a form with a plural key of its own making.
    EXPECT_EQ(catalog.findPlural("Room %d", "%d rooms", 2), nullptr);

    // What the battle screen does with its label: with the bad entry left out it is safe.
    setTranslationCatalog(&catalog);
    char text[64];
    std::snprintf(text, sizeof text, tr("Player %d").c_str(), 2);
    EXPECT_STREQ(text, "Player 2");
    // The entry was dropped, so the English rule chooses the plural key for 30 and its %d matches
    // the int passed.
    std::snprintf(text, sizeof text, trCount("Use %d ZORB?", "Use %d ZORBs?", 30).c_str(), 30);
    EXPECT_STREQ(text, "Use 30 ZORBs?");
    setTranslationCatalog(nullptr);
}
