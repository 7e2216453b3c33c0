/*
 * Feeds arbitrary bytes to the rating prompt's decoder and aborts if the event count leaves the
 * range 0 to 5, or if encoding and decoding the state again changes it.
 */
#include "platform/RatingPromptState.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RatingPromptState state = RatingPromptState::decode(text, 5);
    if (state.significantEvents < 0 || state.significantEvents > 5) {
        std::abort();
    }
    // What is written reads back the same.
    const RatingPromptState again = RatingPromptState::decode(state.encode(), 5);
    if (again.significantEvents != state.significantEvents || again.answer != state.answer) {
        std::abort();
    }
    return 0;
}
