#pragma once

#include <string>
#include <string_view>

namespace engine {

// The code points of a UTF-8 text. A byte that does not start a well-formed sequence (a stray
// continuation byte, an overlong or truncated sequence, a surrogate, a value past U+10FFFF)
// becomes U+FFFD, so any bytes give a text that can be laid out.
std::u32string decodeUtf8(std::string_view text);

} // namespace engine
