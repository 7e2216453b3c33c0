#include "services/MoCatalog.h"

#include "CompiledCatalog.h"

#include <gtest/gtest.h>

namespace {
std::string lookUp(const MoCatalog& catalog, std::string_view key) {
    const std::string* found = catalog.find(key);
    return found != nullptr ? *found : "(none)";
}
} // namespace

TEST(MoCatalog, ReadsCataloguesOfBothByteOrders) {
    for (const char* byteOrder : {"little", "big"}) {
        const std::vector<unsigned char> bytes = compileCatalog(frenchSource(), byteOrder);
        ASSERT_FALSE(bytes.empty()) << "msgfmt failed";
        MoCatalog catalog;
        ASSERT_TRUE(catalog.parse(bytes)) << byteOrder;
        EXPECT_EQ(lookUp(catalog, "Bell"), "Cloche") << byteOrder;
        EXPECT_EQ(lookUp(catalog, "Play Quillora for FREE!"), "Joue à Quillora GRATUITEMENT !");
        EXPECT_EQ(lookUp(catalog, "Line\nbreak"), "Saut\nde ligne");
        EXPECT_EQ(lookUp(catalog, "%d ZORB"), "%d ZORB");
        EXPECT_EQ(lookUp(catalog, "menu\x04Play"), "Jouer");
        EXPECT_EQ(lookUp(catalog, "Play"), "(none)");
        EXPECT_EQ(lookUp(catalog, "Untranslated"), "(none)");
        EXPECT_EQ(lookUp(catalog, ""), "(none)");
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
    EXPECT_EQ(tr("Bell"), "Bell");
    setTranslationCatalog(nullptr);
}

TEST(MoCatalog, RefusesWhatIsNoCatalogue) {
    const std::vector<unsigned char> good = compileCatalog(frenchSource());
    ASSERT_GT(good.size(), 28u);
    std::vector<unsigned char> badMagic = good;
    badMagic[0] ^= 0xff;
    std::vector<unsigned char> laterRevision = good;
    laterRevision[6] = 2;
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
        catalog.parse(std::span<const unsigned char>(good.data(), size));
        if (const std::string* bell = catalog.find("Bell")) {
            EXPECT_EQ(*bell, "Cloche") << size;
        }
    }

    // A table reaching past the end is no catalogue; a text reaching past it is left out.
    std::vector<unsigned char> hugeCount = good;
    hugeCount[8] = hugeCount[9] = hugeCount[10] = hugeCount[11] = 0xff;
    MoCatalog refused;
    EXPECT_FALSE(refused.parse(hugeCount));
    EXPECT_EQ(refused.size(), 0u);

    std::vector<unsigned char> longText = good;
    const std::uint32_t translations = longText[16] | longText[17] << 8 | longText[18] << 16 |
                                       static_cast<std::uint32_t>(longText[19]) << 24;
    longText[translations + 8 + 3] = 0x7f; // the length of the first translation after the header
    MoCatalog catalog;
    EXPECT_TRUE(catalog.parse(longText));
    EXPECT_EQ(catalog.size(), 4u);
    EXPECT_EQ(catalog.find("%d ZORB"), nullptr);
    EXPECT_EQ(lookUp(catalog, "Bell"), "Cloche");
}
