/*
 * Decodes a compiled gettext catalogue held in memory. The first word settles the byte order,
 * later header words give the entry count and the places of two parallel tables, and entry i of
 * one table is paired with entry i of the other. One failed read rejects the whole catalogue, so a
 * caller never gets a partial map.
 */
#include "MoFile.h"

#include <cstdint>

namespace {

class MoBytes {
public:
    MoBytes(const std::vector<unsigned char>& bytes, bool bigEndian)
        : bytes(bytes), bigEndian(bigEndian) {}

    // The most significant byte is taken first: DE 12 04 95 read little-endian gives 0x950412DE.
    std::optional<std::uint32_t> word(std::uint64_t offset) const {
        if (offset + 4 > bytes.size()) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned char byte = bytes[offset + (bigEndian ? i : 3 - i)];
            value = (value << 8) | byte;
        }
        return value;
    }

    // The string that table entry `index` describes by its (length, offset) pair.
    std::optional<std::string> string(std::uint32_t table, std::uint32_t index) const {
        const auto length = word(std::uint64_t(table) + 8ull * index);
        const auto offset = word(std::uint64_t(table) + 8ull * index + 4);
        // Summed in 64 bits so that a huge offset and length cannot wrap past the check. The extra
        // 1 keeps the closing zero in range before it is read.
        if (!length || !offset || std::uint64_t(*offset) + *length + 1 > bytes.size() ||
            bytes[*offset + *length] != 0) {
            return std::nullopt;
        }
        return std::string(bytes.begin() + *offset, bytes.begin() + *offset + *length);
    }

private:
    // Borrowed, so the vector must outlive the reader.
    const std::vector<unsigned char>& bytes;
    bool bigEndian;
};

} // namespace

std::optional<std::map<std::string, std::string>>
readMoFile(const std::vector<unsigned char>& bytes) {
    const std::uint32_t magic = 0x950412de;
    const auto littleMagic = MoBytes(bytes, false).word(0);
    if (!littleMagic || (*littleMagic != magic && *littleMagic != 0xde120495)) {
        return std::nullopt;
    }
    const MoBytes mo(bytes, *littleMagic != magic);
    const auto count = mo.word(8);
    const auto originals = mo.word(12);
    const auto translations = mo.word(16);
    if (!count || !originals || !translations) {
        return std::nullopt;
    }
    std::map<std::string, std::string> texts;
    for (std::uint32_t i = 0; i < *count; ++i) {
        auto original = mo.string(*originals, i);
        auto translation = mo.string(*translations, i);
        if (!original || !translation) {
            return std::nullopt;
        }
        // For a repeated original, emplace keeps the first translation.
        texts.emplace(std::move(*original), std::move(*translation));
    }
    return texts;
}
