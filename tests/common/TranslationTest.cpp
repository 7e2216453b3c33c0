#include "common/Translation.h"

#include <gtest/gtest.h>
#include <map>

namespace {
class FixedCatalog : public TranslationCatalog {
public:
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
