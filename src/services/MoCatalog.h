#pragma once

#include "common/Translation.h"
#include "services/MoCatalogPluralRule.h"

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A translation catalogue in the GNU gettext MO format, as msgfmt writes it, in either byte
// order. Texts are looked up by their English wording; a plural entry is found by its two keys
// only, and the form for a count is chosen by the catalogue's "Plural-Forms" rule.
//
// The game formats many translations with printf, so a translation is kept only when it takes
// the same conversions, in the same order, as its English key (each plural form as the singular
// or the plural key); any other shows the English key instead. The keys are the game's own, as
// a lookup matches them exactly.
class MoCatalog : public TranslationCatalog {
public:
    // Adds the catalogue's translations. False, with nothing added, when the bytes are not an
    // MO catalogue or its tables do not fit in them; entries whose texts lie outside the bytes
    // are left out.
    bool parse(std::span<const unsigned char> bytes);
    void clear();

    const std::string* find(std::string_view key) const override;
    const std::string* findPlural(std::string_view singular, std::string_view plural,
                                  unsigned long count) const override;
    std::size_t size() const { return texts.size(); }

private:
    void add(std::string_view original, std::string_view translation);

    struct Entry {
        std::string plural; // empty for a plain text
        std::vector<std::string> forms;
    };

    // By English singular: one form for a plain text, as many as the catalogue has for a
    // plural one.
    std::map<std::string, Entry, std::less<>> texts;
    PluralRule pluralRule;
};
