#include "services/MoCatalog.h"

#include <cstdint>
#include <optional>

namespace {

constexpr std::uint32_t magic = 0x950412de;
constexpr std::uint32_t swappedMagic = 0xde120495;
constexpr std::size_t headerWords = 7;

class MoBytes {
public:
    MoBytes(std::span<const unsigned char> bytes, bool bigEndian)
        : bytes(bytes), bigEndian(bigEndian) {}

    std::optional<std::uint32_t> word(std::uint64_t offset) const {
        if (offset > bytes.size() || bytes.size() - offset < 4) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const std::size_t shift = bigEndian ? 8 * (3 - k) : 8 * k;
            value |= std::uint32_t{bytes[offset + k]} << shift;
        }
        return value;
    }

    // The string of a (length, offset) pair of a table.
    std::optional<std::string_view> text(std::uint64_t entry) const {
        const auto length = word(entry);
        const auto offset = word(entry + 4);
        if (!length || !offset || *offset > bytes.size() || bytes.size() - *offset < *length) {
            return std::nullopt;
        }
        return std::string_view(reinterpret_cast<const char*>(bytes.data()) + *offset, *length);
    }

private:
    std::span<const unsigned char> bytes;
    bool bigEndian;
};

// Plural entries join their forms with zero bytes; the first is the singular.
std::string_view firstForm(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

} // namespace

bool MoCatalog::parse(std::span<const unsigned char> bytes) {
    if (bytes.size() < 4 * headerWords) {
        return false;
    }
    const std::uint32_t stored = *MoBytes(bytes, false).word(0);
    if (stored != magic && stored != swappedMagic) {
        return false;
    }
    const MoBytes mo(bytes, stored == swappedMagic);
    const std::uint32_t revision = *mo.word(4);
    const std::uint64_t count = *mo.word(8);
    const std::uint64_t originals = *mo.word(12);
    const std::uint64_t translations = *mo.word(16);
    // Only major revisions 0 and 1 share this layout; both tables must lie inside the bytes.
    if (revision >> 16 > 1 || originals + 8 * count > bytes.size() ||
        translations + 8 * count > bytes.size()) {
        return false;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto original = mo.text(originals + 8 * i);
        const auto translation = mo.text(translations + 8 * i);
        if (!original || !translation) {
            continue;
        }
        const std::string_view key = firstForm(*original);
        const std::string_view value = firstForm(*translation);
        // The entry with the empty original is the catalogue's own header.
        if (!key.empty() && !value.empty()) {
            texts.insert_or_assign(std::string(key), std::string(value));
        }
    }
    return true;
}

void MoCatalog::clear() {
    texts.clear();
}

const std::string* MoCatalog::find(std::string_view key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}
