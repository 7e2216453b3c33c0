/*
 * Checks the cipher against fixed vectors in both directions, then by round trips, and then at its
 * edges: long and short keys, and blocks that must be refused. A block is the data filled up to
 * whole words of four bytes plus one word for the length, and decrypting uses that word to tell
 * whether the result is valid. A refusal is an empty optional, which is different from an empty
 * result.
 */
#include "cipher/Xxtea.h"

#include "cipher/CipherKey.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {
// Reads two digits at a time. Writing the condition as i + 1 < size keeps it right for an empty
// string, where size() - 1 would wrap round; a single digit left at the end is dropped.
std::vector<unsigned char> fromHex(const std::string& hex) {
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<unsigned char>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// 30 characters and their zero byte, as the game hands its own key over.
const std::string testKeyText = "0123456789abcdefghijklmnopqrst";
// The span only borrows the characters of testKeyText. The + 1 takes in the zero byte that c_str()
// guarantees.
std::span<const unsigned char> testKey() {
    return {reinterpret_cast<const unsigned char*>(testKeyText.c_str()), testKeyText.size() + 1};
}

// Both fields are hexadecimal digits for fromHex, two to a byte.
struct Vector {
    const char* plain;
    const char* cipher;
};

// Computed by an independent implementation of the same wrapper.
const Vector vectors[] = {
    {"", "00000000"},
    {"01", "1a10217c1d6388e5"},
    {"00000000", "0524d405e80c0a0a"},
    {"0100000002000000", "0b2d91ddfcdb39913149d93e"},
    {"00000000000000000100000000000000", "7d6859aad5872724f4d3966df6b99c238c5efad7"},
    {"48656c6c6f2c207a6f7262732120436861696e207265616374696f6e21",
     "ef8885ecefc133e9af688866b30afad659af637710f0417ad532f02e924fa131d7650c8c"},
};
} // namespace

TEST(Xxtea, MatchesIndependentVectorsBothWays) {
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.plain);
        EXPECT_EQ(xxtea_encrypt(fromHex(v.plain), testKey()), fromHex(v.cipher));
        const auto back = xxtea_decrypt(fromHex(v.cipher), testKey());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, fromHex(v.plain));
    }
}

TEST(Xxtea, RoundTripsEveryLengthWithTheGameKey) {
    // Lengths 0 to 69 meet every remainder by four many times over, so every amount of filling is
    // covered.
    for (std::size_t length = 0; length < 70; ++length) {
        std::vector<unsigned char> data(length);
        for (std::size_t i = 0; i < length; ++i) {
            // Adding the length gives each round different bytes; the cast keeps the lowest eight
            // bits.
            data[i] = static_cast<unsigned char>(i * 37 + length);
        }
        const auto block = xxtea_encrypt(data, cipherKey());
        // Length 5 gives (5 + 3) / 4 = 2 data words and one length word, 12 bytes; length 0 gives
        // the length word alone, 4 bytes.
        EXPECT_EQ(block.size(), 4 * ((length + 3) / 4 + 1));
        EXPECT_EQ(xxtea_decrypt(block, cipherKey()), data);
    }
}

TEST(Xxtea, OnlyTheFirstSixteenKeyBytesTakeEffectAndShortKeysArePadded) {
    const auto data = fromHex("0100000002000000");
    const std::string longer = "0123456789abcdefZZZZ";
    const std::span<const unsigned char> longerKey(
        reinterpret_cast<const unsigned char*>(longer.data()), longer.size());
    // The first sixteen bytes are those of testKey, so the result must be that of the fourth
    // vector although the rest differs.
    EXPECT_EQ(xxtea_encrypt(data, longerKey), fromHex("0b2d91ddfcdb39913149d93e"));

    const unsigned char shortKey[] = {'a', 'b'};
    // The elements not listed are zero, which is the filling expected for a short key.
    const unsigned char paddedKey[16] = {'a', 'b'};
    EXPECT_EQ(xxtea_encrypt(data, shortKey), xxtea_encrypt(data, paddedKey));
}

TEST(Xxtea, RefusesBlocksWhoseLengthWordDoesNotFit) {
    // An empty block has not even a length word.
    EXPECT_FALSE(xxtea_decrypt({}, cipherKey()).has_value());
    // A single word passes through unchanged: it is its own length word.
    EXPECT_FALSE(xxtea_decrypt(fromHex("04000000"), cipherKey()).has_value());
    // Length 0 with no data words does fit, so this is a valid empty result, while the 4 above
    // promises a byte count that is not there.
    EXPECT_EQ(xxtea_decrypt(fromHex("00000000"), cipherKey()), std::vector<unsigned char>{});

    auto block = xxtea_encrypt(fromHex("0100000002000000"), cipherKey());
    block[0] ^= 0x40;
    EXPECT_FALSE(xxtea_decrypt(block, cipherKey()).has_value());
    // The same change again restores the block, so the next refusal is due to the missing byte
    // alone: 11 bytes are no whole number of words.
    block[0] ^= 0x40;
    block.pop_back();
    EXPECT_FALSE(xxtea_decrypt(block, cipherKey()).has_value());
}

TEST(Xxtea, GameKeyIsThirtyCharactersAndAZeroByte) {
    const auto key = cipherKey();
    ASSERT_EQ(key.size(), 31u);
    EXPECT_EQ(key[30], 0);
    // Every character is printable and none is a space or a zero, so the only zero byte is the
    // last.
    for (std::size_t i = 0; i < 30; ++i) {
        EXPECT_GT(key[i], ' ');
        EXPECT_LT(key[i], 127);
    }
}
