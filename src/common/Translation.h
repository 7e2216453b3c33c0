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

    // The form that the catalogue's language uses for count of the plural entry with these
    // English keys, or null when the catalogue has none (a table of plain texts has none).
    virtual const std::string* findPlural(std::string_view singular, std::string_view plural,
                                          unsigned long count) const;
};

// Installs the catalogue that tr() reads (not owned); null goes back to English.
void setTranslationCatalog(const TranslationCatalog* catalog);

// The translation of key in the installed catalogue, or key itself.
std::string tr(std::string_view key);

// The translation of a text with a count in it ("%d touch left", "%d touches left"), in the form
// that the count takes in the installed catalogue's language; without a translation, English's:
// the singular for exactly one, the plural for any other count.
std::string trCount(std::string_view singular, std::string_view plural, unsigned long count);
