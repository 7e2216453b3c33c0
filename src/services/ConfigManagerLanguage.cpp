#include "common/ResourceFiles.h"
#include "services/ConfigManager.h"

#include <cctype>

namespace {
// The game's texts, each at most a line of 512 bytes, with their translations: the shipped
// catalogues take 9 kB. A larger file is refused unread.
constexpr std::size_t largestCatalogue = std::size_t{1} << 20;

// The catalogue of a device language: its two-letter code before any region or encoding.
const char* catalogueFor(const std::string& language) {
    std::string code;
    for (char c : language.substr(0, 2)) {
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const bool bare =
        language.size() == 2 ||
        (language.size() > 2 && !std::isalpha(static_cast<unsigned char>(language[2])));
    if (!bare) {
        return nullptr;
    }
    if (code == "fr") {
        return "data/locale/fr.mo";
    }
    if (code == "de") {
        return "data/locale/de.mo";
    }
    if (code == "es") {
        return "data/locale/es.mo";
    }
    if (code == "pt") {
        return "data/locale/pt.mo";
    }
    return nullptr;
}
} // namespace

void ConfigManager::loadLanguageFile() {
    translations.clear();
    setTranslationCatalog(&translations);
    if (platform.language == nullptr) {
        return;
    }
    if (const char* catalogue = catalogueFor(platform.language->getCurrentLanguage())) {
        // A missing or damaged catalogue leaves the texts in English.
        translations.parse(resourceFiles().readWhole(catalogue, largestCatalogue));
    }
}
