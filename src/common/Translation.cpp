/*
 * Both lookups ask the installed catalogue first and fall back to the English text they were
 * given. They return copies, so a text already fetched outlives a change of catalogue.
 */
#include "common/Translation.h"

namespace {
const TranslationCatalog* installedCatalog = nullptr;
}

// A catalogue that does not override this has no plural forms, and trCount() then chooses between
// the two English texts.
const std::string* TranslationCatalog::findPlural(std::string_view, std::string_view,
                                                  unsigned long) const {
    return nullptr;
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

std::string trCount(std::string_view singular, std::string_view plural, unsigned long count) {
    if (installedCatalog != nullptr) {
        if (const std::string* translated = installedCatalog->findPlural(singular, plural, count)) {
            return *translated;
        }
    }
    return std::string(count == 1 ? singular : plural);
}
