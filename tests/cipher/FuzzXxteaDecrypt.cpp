#include "cipher/CipherKey.h"
#include "cipher/Xxtea.h"

#include <cstdint>
#include <cstdlib>

// Any block is either refused or deciphers to bytes that survive a round trip.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto plain = xxtea_decrypt(std::span<const unsigned char>(data, size), cipherKey());
    if (plain && xxtea_decrypt(xxtea_encrypt(*plain, cipherKey()), cipherKey()) != plain) {
        std::abort();
    }
    return 0;
}
