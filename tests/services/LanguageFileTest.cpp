#include "CompiledCatalog.h"
#include "ConfigManagerFixture.h"
#include "common/ResourceFiles.h"

#include <map>

namespace {
// The game's files as a table of names, remembering which names were read.
class CatalogueFiles : public ResourceFiles {
public:
    std::vector<unsigned char> readWhole(const std::string& name) const override {
        requested.push_back(name);
        const auto found = files.find(name);
        return found != files.end() ? found->second : std::vector<unsigned char>{};
    }

    std::map<std::string, std::vector<unsigned char>> files;
    mutable std::vector<std::string> requested;
};

std::vector<unsigned char> catalogueTranslatingBell(const std::string& bell) {
    return compileCatalog("msgid \"Bell\"\nmsgstr \"" + bell + "\"\n");
}

class LanguageFileTest : public ConfigManagerTest {
protected:
    LanguageFileTest() {
        files.files["data/locale/fr.mo"] = catalogueTranslatingBell("Cloche");
        files.files["data/locale/de.mo"] = catalogueTranslatingBell("Glocke");
        files.files["data/locale/es.mo"] = catalogueTranslatingBell("Campana");
        files.files["data/locale/pt.mo"] = catalogueTranslatingBell("Sino");
        setResourceFiles(&files);
    }
    ~LanguageFileTest() override { setResourceFiles(nullptr); }

    CatalogueFiles files;
};
} // namespace

TEST_F(LanguageFileTest, TheDeviceLanguageChoosesTheCatalogue) {
    const struct {
        const char* language;
        const char* catalogue;
        const char* bell;
    } cases[] = {
        {"fr", "data/locale/fr.mo", "Cloche"},
        {"de_AT", "data/locale/de.mo", "Glocke"},
        {"es-ES", "data/locale/es.mo", "Campana"},
        {"pt_BR.UTF-8", "data/locale/pt.mo", "Sino"},
        {"FR", "data/locale/fr.mo", "Cloche"},
        {"it", nullptr, "Bell"},
        {"en_US", nullptr, "Bell"},
        {"fra", nullptr, "Bell"},
        {"", nullptr, "Bell"},
    };
    for (const auto& c : cases) {
        language.language = c.language;
        files.requested.clear();
        config->loadLanguageFile();
        EXPECT_EQ(files.requested, c.catalogue != nullptr ? std::vector<std::string>{c.catalogue}
                                                          : std::vector<std::string>{})
            << c.language;
        EXPECT_EQ(tr("Bell"), c.bell) << c.language;
        EXPECT_EQ(tr("Piano"), "Piano") << c.language;
    }
}

TEST_F(LanguageFileTest, TheKeeperLoadsTheCatalogueBeforeTheInstrumentNamesAndUninstallsIt) {
    language.language = "de";
    ConfigPlatform p = platform();
    p.music = nullptr;
    MusicSoundManager::destroy();
    {
        ConfigManager german(p);
        EXPECT_EQ(MusicSoundManager::getSingletonPtr()->getInstrumentName(MusicSoundManager::Bell),
                  "Glocke");
    }
    EXPECT_EQ(tr("Bell"), "Bell");
    MusicSoundManager::destroy();
    SoundManager::destroy();
}

TEST_F(LanguageFileTest, AMissingOrDamagedCatalogueLeavesEnglish) {
    language.language = "es";
    files.files["data/locale/es.mo"] = {0xde, 0x12, 0x04, 0x95, 1, 2, 3};
    config->loadLanguageFile();
    EXPECT_EQ(tr("Bell"), "Bell");
    files.files.erase("data/locale/es.mo");
    config->loadLanguageFile();
    EXPECT_EQ(tr("Bell"), "Bell");
}
