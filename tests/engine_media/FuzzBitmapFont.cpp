#include "engine/media/text/BitmapFont.h"
#include "engine/media/text/TextLayout.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reads the bytes as a font and lays a text out in it, with the last bytes as the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.size() > 64 ? bytes.size() - 64 : 0;
    const auto font = engine::BitmapFont::parse(bytes.substr(0, split));
    if (font) {
        engine::TextStyle style;
        style.boxWidth = 120;
        style.boxHeight = 40;
        style.overflow = engine::TextOverflow::ShrinkToFit;
        style.alignment = engine::TextAlignment::Center;
        engine::layOutText(*font, bytes.substr(split), style);
        style.overflow = engine::TextOverflow::ResizeHeight;
        engine::layOutText(*font, bytes.substr(split), style);
    }
    return 0;
}
