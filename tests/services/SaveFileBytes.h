#pragma once

#include "cipher/CipherKey.h"
#include "cipher/Xxtea.h"

#include <cstdint>
#include <vector>

// Builds save files field by field, for the versions and damages the game's own writer never
// produces.
class PayloadBuilder {
public:
    PayloadBuilder& i32(std::int32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(value) >> shift));
        }
        return *this;
    }
    PayloadBuilder& u8(unsigned value) {
        bytes.push_back(static_cast<unsigned char>(value));
        return *this;
    }
    PayloadBuilder& repeat(std::size_t count, unsigned value) {
        bytes.insert(bytes.end(), count, static_cast<unsigned char>(value));
        return *this;
    }

    std::vector<unsigned char> bytes;
};

// The file around a payload: the version byte, the block length and the enciphered block.
inline std::vector<unsigned char> saveFileOf(int version,
                                             const std::vector<unsigned char>& payload) {
    const std::vector<unsigned char> block = xxtea_encrypt(payload, cipherKey());
    std::vector<unsigned char> file{static_cast<unsigned char>(version)};
    PayloadBuilder length;
    length.i32(static_cast<std::int32_t>(block.size()));
    file.insert(file.end(), length.bytes.begin(), length.bytes.end());
    file.insert(file.end(), block.begin(), block.end());
    return file;
}
