/*
 * Packs integers lowest byte first by shifting, so the records do not depend on the machine's byte
 * order.
 */
#include "model/BinaryStream.h"

#include <array>

namespace {
using Word = std::array<char, 4>;

Word toBytes(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<char>(bits & 0xff), static_cast<char>((bits >> 8) & 0xff),
            static_cast<char>((bits >> 16) & 0xff), static_cast<char>((bits >> 24) & 0xff)};
}

std::int32_t fromBytes(const Word& bytes) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Going through unsigned char keeps a byte of 0x80 or more from spreading sign bits over
        // the higher ones.
        bits |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}
} // namespace

void writeByte(std::ostream& out, std::uint8_t value) {
    out.put(static_cast<char>(value));
}

void writeInt32(std::ostream& out, std::int32_t value) {
    const Word bytes = toBytes(value);
    out.write(bytes.data(), bytes.size());
}

bool readByte(std::istream& in, std::uint8_t& value) {
    char byte = static_cast<char>(value);
    in.read(&byte, 1);
    value = static_cast<std::uint8_t>(byte);
    return in.gcount() == 1;
}

bool readInt32(std::istream& in, std::int32_t& value) {
    // Starts from the default's bytes: with default 258 (2, 1, 0, 0) and a single byte 5 left in
    // the stream, the result is 5, 1, 0, 0, or 261, and false.
    Word bytes = toBytes(value);
    in.read(bytes.data(), bytes.size());
    value = fromBytes(bytes);
    return in.gcount() == 4;
}
