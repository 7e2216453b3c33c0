/*
 * Turns the bytes of a catalogue into a map from English texts to checked translations and answers
 * lookups from it. parse checks the header and the two tables, then walks the entries twice, first
 * for the plural rule and then to pass each pair to add, which splits both texts into forms and
 * stores the pair only if each form passes. Lookups return pointers into the map, valid until that
 * entry is replaced or clear runs. parse does not empty the map, so a second catalogue is laid
 * over the first.
 */
#include "services/MoCatalog.h"

#include "common/TranslationFormat.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

constexpr std::uint32_t magic = 0x950412de;
constexpr std::uint32_t swappedMagic = 0xde120495;
// At 4 bytes a word, parse asks for at least 28 bytes, so it can use the words at offsets 0 to 16
// without testing each result.
constexpr std::size_t headerWords = 7;

class MoBytes {
public:
    MoBytes(std::span<const unsigned char> bytes, bool bigEndian)
        : bytes(bytes), bigEndian(bigEndian) {}

    std::optional<std::uint32_t> word(std::uint64_t offset) const {
        // The offset is tested first so that the subtraction cannot wrap; the last word that fits
        // starts at size - 4.
        if (offset > bytes.size() || bytes.size() - offset < 4) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // The bytes de 12 04 95 give 0x950412de when read little-endian and 0xde120495 when
            // read big-endian.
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
        // The view points into the caller's bytes, which must outlive it; add copies what it
        // keeps.
        return std::string_view(reinterpret_cast<const char*>(bytes.data()) + *offset, *length);
    }

private:
    std::span<const unsigned char> bytes;
    bool bigEndian;
};

// Plural entries join their forms with zero bytes: the singular key and then the plural one;
// the translation's forms in the order of the catalogue's rule. Past the most forms a language
// can have, the rest is left in the last form, which then keeps no translation.
std::vector<std::string_view> formsOf(std::string_view text) {
    std::vector<std::string_view> forms;
    for (std::size_t start = 0;;) {
        const std::size_t end =
            forms.size() < PluralRule::mostForms ? text.find('\0', start) : std::string_view::npos;
        forms.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return forms;
        }
        start = end + 1;
    }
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
    // Held in 64 bits because 8 * count can pass 32: a count of 0x20000000 gives 2^32, which would
    // wrap to 0 and slip through the check on the tables.
    const std::uint64_t count = *mo.word(8);
    const std::uint64_t originals = *mo.word(12);
    const std::uint64_t translations = *mo.word(16);
    // Only major revisions 0 and 1 share this layout; both tables must lie inside the bytes.
    if (revision >> 16 > 1 || originals + 8 * count > bytes.size() ||
        translations + 8 * count > bytes.size()) {
        return false;
    }
    // The entry with the empty original is the catalogue's own header, which names the rule
    // that the plural entries follow.
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto original = mo.text(originals + 8 * i);
        const auto translation = mo.text(translations + 8 * i);
        if (original && translation && original->empty()) {
            pluralRule = PluralRule::fromHeader(*translation);
        }
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto original = mo.text(originals + 8 * i);
        const auto translation = mo.text(translations + 8 * i);
        if (original && translation && !original->empty()) {
            add(*original, *translation);
        }
    }
    return true;
}

void MoCatalog::add(std::string_view original, std::string_view translation) {
    const std::vector<std::string_view> keys = formsOf(original);
    const std::vector<std::string_view> forms = formsOf(translation);
    // Two keys may share a single form, for languages without a separate plural; one key with
    // several forms is refused, as find has no count to choose by.
    if (keys.size() > 2 || (keys.size() == 1 && forms.size() > 1)) {
        return;
    }
    std::vector<std::string> kept;
    for (const std::string_view form : forms) {
        const bool keepsKey = std::any_of(keys.begin(), keys.end(), [&](std::string_view key) {
            return keepsConversionsOf(form, key);
        });
        // One bad form drops the whole entry, since forms are picked by position and a gap would
        // shift the later ones.
        if (form.empty() || form.find('\0') != std::string_view::npos || !keepsKey) {
            return;
        }
        kept.emplace_back(form);
    }
    texts.insert_or_assign(
        std::string(keys.front()),
        Entry{keys.size() > 1 ? std::string(keys.back()) : std::string(), std::move(kept)});
}

void MoCatalog::clear() {
    texts.clear();
    // The rule goes too, or it would apply to a later catalogue that has no header entry.
    pluralRule = PluralRule();
}

const std::string* MoCatalog::find(std::string_view key) const {
    const auto found = texts.find(key);
    return found == texts.end() || !found->second.plural.empty() ? nullptr
                                                                 : &found->second.forms.front();
}

const std::string* MoCatalog::findPlural(std::string_view singular, std::string_view plural,
                                         unsigned long count) const {
    const auto found = texts.find(singular);
    if (found == texts.end() || found->second.plural != plural) {
        return nullptr;
    }
    const unsigned long form = pluralRule.formFor(count);
    const std::vector<std::string>& forms = found->second.forms;
    // An entry may have fewer forms than the rule names: with two forms, form 2 gives null.
    return form < forms.size() ? &forms[form] : nullptr;
}
