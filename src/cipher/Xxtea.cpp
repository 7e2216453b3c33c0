/*
 * Packs bytes into 32-bit words, runs the block cipher over them in place and unpacks them again.
 * Encryption adds the byte count as a last word before enciphering, and decryption reads that word
 * to cut off the zero filling. encipher() and decipher() mirror each other: the same number of
 * rounds, with the running sum counted up in one and down in the other.
 */
#include "cipher/Xxtea.h"

#include <array>
#include <cstdint>

namespace {
constexpr std::uint32_t delta = 0x9e3779b9u;

using Key = std::array<std::uint32_t, 4>;

// Byte k goes to word k / 4 at bit 8 * (k % 4); a last partial word is filled with zeros.
std::vector<std::uint32_t> toWords(std::span<const unsigned char> bytes, std::size_t wordCount) {
    std::vector<std::uint32_t> words(wordCount, 0);
    for (std::size_t k = 0; k < bytes.size() && k / 4 < wordCount; ++k) {
        words[k / 4] |= std::uint32_t{bytes[k]} << (8 * (k % 4));
    }
    return words;
}

Key toKey(std::span<const unsigned char> key) {
    // first() must not be asked for more bytes than the span holds, hence the smaller of the two
    // sizes; toWords() fills the missing words with zeros.
    const std::vector<std::uint32_t> words =
        toWords(key.first(key.size() < 16 ? key.size() : 16), 4);
    return {words[0], words[1], words[2], words[3]};
}

std::uint32_t mix(std::uint32_t y, std::uint32_t z, std::uint32_t sum, std::size_t p,
                  std::uint32_t e, const Key& key) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

// A block of a single word is left as it is.
void encipher(std::vector<std::uint32_t>& v, const Key& key) {
    const std::size_t n = v.size();
    if (n < 2) {
        return;
    }
    // Short blocks get more rounds: 2 words give 6 + 26 = 32, while more than 52 words give the
    // minimum of 6.
    std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
    std::uint32_t sum = 0;
    std::uint32_t z = v[n - 1];
    do {
        sum += delta;
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = 0;
        for (; p < n - 1; ++p) {
            const std::uint32_t y = v[p + 1];
            // z carries the word just written into the next step, so each word depends on its
            // already enciphered left neighbour.
            z = v[p] += mix(y, z, sum, p, e, key);
        }
        const std::uint32_t y = v[0];
        z = v[n - 1] += mix(y, z, sum, p, e, key);
    } while (--rounds != 0);
}

void decipher(std::vector<std::uint32_t>& v, const Key& key) {
    const std::size_t n = v.size();
    if (n < 2) {
        return;
    }
    std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
    // The sum that encipher() ended with; the product wraps modulo 2^32 just as its repeated
    // additions did.
    std::uint32_t sum = rounds * delta;
    std::uint32_t y = v[0];
    do {
        const std::uint32_t e = (sum >> 2) & 3;
        // Goes from the last word down, the reverse of encipher(), so that each word is restored
        // with the same two neighbours that it was mixed with.
        std::size_t p = n - 1;
        for (; p > 0; --p) {
            const std::uint32_t z = v[p - 1];
            y = v[p] -= mix(y, z, sum, p, e, key);
        }
        const std::uint32_t z = v[n - 1];
        y = v[0] -= mix(y, z, sum, p, e, key);
        sum -= delta;
    } while (--rounds != 0);
}
} // namespace

std::vector<unsigned char> xxtea_encrypt(std::span<const unsigned char> data,
                                         std::span<const unsigned char> key) {
    // Five bytes need two data words, and the length word makes three, so the block has 12 bytes.
    // Empty data gives the length word alone.
    const std::size_t dataWords = (data.size() + 3) / 4;
    std::vector<std::uint32_t> words = toWords(data, dataWords + 1);
    words[dataWords] = static_cast<std::uint32_t>(data.size());
    encipher(words, toKey(key));

    std::vector<unsigned char> block(words.size() * 4);
    for (std::size_t k = 0; k < block.size(); ++k) {
        block[k] = static_cast<unsigned char>(words[k / 4] >> (8 * (k % 4)));
    }
    return block;
}

std::optional<std::vector<unsigned char>> xxtea_decrypt(std::span<const unsigned char> block,
                                                        std::span<const unsigned char> key) {
    const std::size_t n = (block.size() + 3) / 4;
    if (n == 0) {
        return std::nullopt;
    }
    std::vector<std::uint32_t> words = toWords(block, n);
    decipher(words, toKey(key));

    // The length word must point into the last data word: 4n - 7 <= L <= 4n - 4.
    const std::uint64_t length = words[n - 1];
    // For a block of 12 bytes, n is 3 and the capacity 8, so lengths from 5 to 8 pass. The 64-bit
    // type keeps length + 3 from wrapping when a damaged length word is huge.
    const std::uint64_t capacity = 4 * static_cast<std::uint64_t>(n - 1);
    if (length > capacity || length + 3 < capacity) {
        return std::nullopt;
    }
    std::vector<unsigned char> data(static_cast<std::size_t>(length));
    for (std::size_t k = 0; k < data.size(); ++k) {
        data[k] = static_cast<unsigned char>(words[k / 4] >> (8 * (k % 4)));
    }
    return data;
}
