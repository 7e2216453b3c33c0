/*
 * Checks how the device language picks a translation catalogue and what the game shows when none
 * can be used. The fixture serves small compiled catalogues from memory and records the names
 * asked for; each test sets the language, loads, and asks tr for a word. The installed files and
 * the catalogue behind tr are shared state, so the order of loads matters. The last test reads
 * from a real folder instead.
 */
#include "CompiledCatalog.h"
#include "ConfigManagerFixture.h"
#include "common/ResourceFiles.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>

namespace {
// The game's files as a table of names, remembering which names were read.
class CatalogueFiles : public ResourceFiles {
public:
    // An unknown name gives empty bytes, which stand for a missing file. The size limit is ignored
    // here; the test with a real folder covers it.
    std::vector<unsigned char> readWhole(const std::string& name, std::size_t) const override {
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
    // The pointer is cleared before the member it points to is destroyed.
    ~LanguageFileTest() override { setResourceFiles(nullptr); }

    CatalogueFiles files;
};
} // namespace

TEST_F(LanguageFileTest, TheDeviceLanguageChoosesTheCatalogue) {
    // Case and whatever follows a separator do not matter, so FR and de_AT find fr and de. Three
    // letters are another language: fra must not be cut down to fr.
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
        // Cleared for each case, so the comparison also proves that a language without a catalogue
        // causes no read at all.
        files.requested.clear();
        config->loadLanguageFile();
        EXPECT_EQ(files.requested, c.catalogue != nullptr ? std::vector<std::string>{c.catalogue}
                                                          : std::vector<std::string>{})
            << c.language;
        EXPECT_EQ(tr("Bell"), c.bell) << c.language;
        // No catalogue here has this key, so it comes back unchanged even when Bell is translated.
        EXPECT_EQ(tr("Piano"), "Piano") << c.language;
    }
}

TEST_F(LanguageFileTest, TheKeeperLoadsTheCatalogueBeforeTheInstrumentNamesAndUninstallsIt) {
    language.language = "de";
    ConfigPlatform p = platform();
    p.music = nullptr;
    // The instrument names must come from a manager made after the German catalogue is loaded, so
    // an existing one is dropped first.
    MusicSoundManager::destroy();
    {
        ConfigManager german(p);
        EXPECT_EQ(MusicSoundManager::getSingletonPtr()->getInstrumentName(MusicSoundManager::Bell),
                  "Glocke");
    }
    // The inner keeper ended with its block, and the catalogue it had installed must have gone
    // with it.
    EXPECT_EQ(tr("Bell"), "Bell");
    MusicSoundManager::destroy();
    SoundManager::destroy();
}

TEST_F(LanguageFileTest, AMissingOrDamagedCatalogueLeavesEnglish) {
    language.language = "es";
    // Seven bytes are fewer than the 28 of a catalogue's header, so parsing has to refuse them.
    files.files["data/locale/es.mo"] = {0xde, 0x12, 0x04, 0x95, 1, 2, 3};
    config->loadLanguageFile();
    EXPECT_EQ(tr("Bell"), "Bell");
    files.files.erase("data/locale/es.mo");
    config->loadLanguageFile();
    EXPECT_EQ(tr("Bell"), "Bell");
}

// A catalogue grown to 64 MB (zero bytes after a good one, which the reader would pass over)
// was once read whole; it is refused unread now, as a folder or a pipe by its name is.
TEST_F(LanguageFileTest, ACatalogueFarLargerThanAnyOrNoFileAtAllLeavesTheTextsInEnglish) {
    const std::string catalogue = directory.file("data/locale/fr.mo");
    std::filesystem::create_directories(directory.file("data/locale"));
    const std::vector<unsigned char> bytes = catalogueTranslatingBell("Cloche");
    std::ofstream(catalogue, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    std::filesystem::create_directories(directory.file("data/locale/de.mo"));
    // Opening a pipe that has no writer would block, so the load must turn it away without
    // waiting.
    ASSERT_EQ(::mkfifo(directory.file("data/locale/es.mo").c_str(), 0600), 0);
    const DirectoryResourceFiles folder(directory.path);
    setResourceFiles(&folder);

    language.language = "fr";
    config->loadLanguageFile();
    EXPECT_EQ(tr("Bell"), "Cloche");
    std::filesystem::resize_file(catalogue, std::uintmax_t{64} << 20);
    // French comes first because Cloche is still loaded from the call above: a refused file must
    // also drop the old translations, not just add none.
    for (const char* device : {"fr", "de", "es"}) {
        language.language = device;
        config->loadLanguageFile();
        EXPECT_EQ(tr("Bell"), "Bell") << device;
    }
}
