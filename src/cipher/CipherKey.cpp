/*
 * Exposes the build setting's text as raw bytes, in static storage, so the view stays valid for
 * the whole run.
 */
#include "cipher/CipherKey.h"

namespace {
constexpr char keyText[] = QUILLORA_CIPHER_KEY;
static_assert(sizeof(keyText) == 31, "the cipher key is 30 characters and a zero byte");
} // namespace

std::span<const unsigned char> cipherKey() {
    return {reinterpret_cast<const unsigned char*>(keyText), sizeof(keyText)};
}
