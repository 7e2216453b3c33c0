#pragma once

#include "common/Translation.h"

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>

// A translation catalogue in the GNU gettext MO format, as msgfmt writes it, in either byte
// order. Texts are looked up by their English wording; a plural entry is found by its singular
// and gives its first form.
class MoCatalog : public TranslationCatalog {
public:
    // Adds the catalogue's translations. False, with nothing added, when the bytes are not an
    // MO catalogue or its tables do not fit in them; entries whose texts lie outside the bytes
    // are left out.
    bool parse(std::span<const unsigned char> bytes);
    void clear();

    const std::string* find(std::string_view key) const override;
    std::size_t size() const { return texts.size(); }

private:
    std::map<std::string, std::string, std::less<>> texts;
};
