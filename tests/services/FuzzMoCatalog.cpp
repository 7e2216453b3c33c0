#include "services/MoCatalog.h"
#include "services/MoCatalogPluralRule.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {
// Formats what the catalogue hands out for a key the game formats with one int: whatever the
// bytes said, the conversions are the key's, so this never reads a missing argument.
void formatWithCount(const std::string* text) {
    if (text != nullptr) {
        char line[64];
        std::snprintf(line, sizeof line, text->c_str(), 3);
    }
}
} // namespace

// Whatever the bytes, parsing reads only inside them, a refused catalogue adds nothing, and the
// same bytes read as a plural rule give a form inside its count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    MoCatalog catalog;
    const bool parsed = catalog.parse(std::span<const unsigned char>(bytes, size));
    if (!parsed && catalog.size() != 0) {
        std::abort();
    }
    if (const std::string* text = catalog.find("Bell")) {
        if (text->empty()) {
            std::abort();
        }
    }
    formatWithCount(catalog.find("Player %d"));
    for (unsigned long count : {0ul, 1ul, 2ul, 5ul, 21ul, 112ul}) {
        formatWithCount(catalog.findPlural("%d touch left", "%d touches left", count));
    }

    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const PluralRule rule = PluralRule::fromHeader(text);
    for (unsigned long count : {0ul, 1ul, 2ul, 3ul, 11ul, 101ul, 4294967295ul}) {
        if (rule.formFor(count) >= rule.getFormCount()) {
            std::abort();
        }
    }
    return 0;
}
