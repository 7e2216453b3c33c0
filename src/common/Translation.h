#pragma once

#include <string>
#include <string_view>

// Every user-visible text is looked up by its English wording when it is shown. The catalogue
// of the device language is installed at start-up; without one, texts stay in English.
class TranslationCatalog {
public:
    virtual ~TranslationCatalog() = default;

    // The translation of key, or null when the catalogue has none.
    virtual const std::string* find(std::string_view key) const = 0;
};

// Installs the catalogue that tr() reads (not owned); null goes back to English.
void setTranslationCatalog(const TranslationCatalog* catalog);

// The translation of key in the installed catalogue, or key itself.
std::string tr(std::string_view key);
