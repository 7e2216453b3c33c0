#include "services/MoCatalog.h"

#include <cstdint>
#include <cstdlib>

// Whatever the bytes, parsing reads only inside them, and a refused catalogue adds nothing.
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
    return 0;
}
