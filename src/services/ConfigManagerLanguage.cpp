#include "common/ResourceFiles.h"
#include "services/ConfigManager.h"

#include <cctype>

namespace {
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
        translations.parse(resourceFiles().readWhole(catalogue));
    }
}
