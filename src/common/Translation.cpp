#include "common/Translation.h"

namespace {
const TranslationCatalog* installedCatalog = nullptr;
}

void setTranslationCatalog(const TranslationCatalog* catalog) {
    installedCatalog = catalog;
}

std::string tr(std::string_view key) {
    if (installedCatalog != nullptr) {
        if (const std::string* translated = installedCatalog->find(key)) {
            return *translated;
        }
    }
    return std::string(key);
}
