/*
 * Decodes UTF-8 in one forward pass. The lead byte fixes the sequence length and the first payload
 * bits, continuation bytes add six bits each, and the finished value is checked before it is
 * stored. Each turn of the loop consumes at least one byte, so broken input cannot stall it.
 */
#include "engine/media/text/Utf8.h"

namespace engine {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t value = 0;
        // The least value that needs this length; anything lower is overlong. C0 80 decodes to 0,
        // below 0x80, and gives one U+FFFD.
        char32_t smallest = 0;
        if (lead < 0x80) {
            decoded.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
            smallest = 0x10000;
        } else {
            decoded.push_back(replacementCharacter);
            ++i;
            continue;
        }
        int taken = 1;
        while (taken < length && i + taken < text.size() &&
               isContinuation(static_cast<unsigned char>(text[i + taken]))) {
            value = (value << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        const bool wellFormed = taken == length && value >= smallest && value <= 0x10FFFF &&
                                (value < 0xD800 || value > 0xDFFF);
        decoded.push_back(wellFormed ? value : replacementCharacter);
        // Only the bytes taken are skipped: E2 82 41 gives U+FFFD and then A.
        i += taken;
    }
    return decoded;
}

} // namespace engine
