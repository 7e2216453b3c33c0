/*
 * Parses an XML property list into a tree of PropertyListValue and looks up entries in its
 * dictionaries. parsePropertyList runs a Reader, which works straight through the text: nextTag
 * yields tags, text yields character data, and valueStartingWith and readEntries call each other
 * to build nested containers. They share one position that only moves forwards, so each call takes
 * up where the one before stopped. A failure returns up the whole chain, so the caller gets a
 * complete tree or nothing.
 */
#include "engine/media/sheets/PropertyList.h"

#include <charconv>

namespace engine {

namespace {

// Containers nest by recursion, so this bounds the stack. The outermost value has depth 0, and one
// at depth 33 is refused.
constexpr int deepestNesting = 32;

struct Tag {
    std::string name;
    bool closing = false;     // </name>
    bool selfClosing = false; // <name/>
};

// Each branch writes one byte more than the one before: the top bits first, then six bits a byte.
// The euro sign, 0x20AC, takes the third branch and becomes E2 82 AC.
void appendUtf8(std::string& out, unsigned long codePoint) {
    // Surrogates and numbers past the Unicode range have no UTF-8 form; the replacement character
    // takes their place.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = 0xFFFD;
    }
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

class Reader {
public:
    explicit Reader(std::string_view xml) : xml(xml) {}

    // The root may be a plist element holding exactly one value, or a bare value without it. A
    // plist with nothing inside fails, and text after the root's end is not looked at.
    std::optional<PropertyListValue> document() {
        std::optional<Tag> tag = nextTag();
        if (!tag || tag->closing) {
            return std::nullopt;
        }
        if (tag->name != "plist") {
            return valueStartingWith(*tag, 0);
        }
        if (tag->selfClosing) {
            return std::nullopt;
        }
        std::optional<Tag> first = nextTag();
        if (!first || first->closing) {
            return std::nullopt;
        }
        std::optional<PropertyListValue> value = valueStartingWith(*first, 0);
        if (!value || !closes("plist")) {
            return std::nullopt;
        }
        return value;
    }

private:
    // The next element tag, past declarations, comments and blank text.
    std::optional<Tag> nextTag() {
        while (true) {
            while (position < xml.size() && xml[position] != '<') {
                const char c = xml[position];
                if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
                    return std::nullopt;
                }
                ++position;
            }
            if (position >= xml.size()) {
                return std::nullopt;
            }
            const std::string_view rest = xml.substr(position);
            // Comments are tested before the general declaration case, which would stop at the
            // first ">" inside one.
            if (rest.starts_with("<!--")) {
                if (!skipPast("-->")) {
                    return std::nullopt;
                }
                continue;
            }
            if (rest.starts_with("<?") || rest.starts_with("<!")) {
                if (!skipPast(">")) {
                    return std::nullopt;
                }
                continue;
            }
            const std::size_t end = xml.find('>', position);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            std::string_view inside = xml.substr(position + 1, end - position - 1);
            position = end + 1;
            Tag tag;
            if (inside.starts_with("/")) {
                tag.closing = true;
                inside.remove_prefix(1);
            }
            if (inside.ends_with("/")) {
                tag.selfClosing = true;
                inside.remove_suffix(1);
            }
            // Attributes are dropped: plist version="1.0" gives the name plist. With no blank,
            // nameEnd is npos and substr takes the rest.
            const std::size_t nameEnd = inside.find_first_of(" \t\r\n");
            tag.name = std::string(inside.substr(0, nameEnd));
            if (tag.name.empty()) {
                return std::nullopt;
            }
            return tag;
        }
    }

    bool skipPast(std::string_view marker) {
        const std::size_t found = xml.find(marker, position);
        if (found == std::string_view::npos) {
            return false;
        }
        position = found + marker.size();
        return true;
    }

    bool closes(std::string_view name) {
        std::optional<Tag> tag = nextTag();
        return tag && tag->closing && tag->name == name;
    }

    // Character data up to the next "<", with its entities decoded.
    std::optional<std::string> text() {
        // Stops on the "<" without passing it, so that nextTag can read the closing tag there.
        // Blanks are kept as they are.
        const std::size_t end = xml.find('<', position);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view raw = xml.substr(position, end - position);
        position = end;
        std::string decoded;
        decoded.reserve(raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                decoded.push_back(raw[i]);
                continue;
            }
            // An ampersand with no semicolon before the next tag is an error, as is an entity
            // outside the five names and the numeric forms below.
            const std::size_t semicolon = raw.find(';', i);
            if (semicolon == std::string_view::npos) {
                return std::nullopt;
            }
            const std::string_view entity = raw.substr(i + 1, semicolon - i - 1);
            if (entity == "lt") {
                decoded.push_back('<');
            } else if (entity == "gt") {
                decoded.push_back('>');
            } else if (entity == "amp") {
                decoded.push_back('&');
            } else if (entity == "quot") {
                decoded.push_back('"');
            } else if (entity == "apos") {
                decoded.push_back('\'');
            } else if (entity.starts_with("#")) {
                const bool hex = entity.starts_with("#x");
                const std::string_view digits = entity.substr(hex ? 2 : 1);
                unsigned long codePoint = 0;
                // last must reach the end, or trailing characters such as the x in 12x would be
                // let through; a number too large for unsigned long also comes back as an error.
                // Both #65 and #x41 give A.
                const auto [last, error] = std::from_chars(
                    digits.data(), digits.data() + digits.size(), codePoint, hex ? 16 : 10);
                if (error != std::errc() || last != digits.data() + digits.size() ||
                    digits.empty()) {
                    return std::nullopt;
                }
                appendUtf8(decoded, codePoint);
            } else {
                return std::nullopt;
            }
            i = semicolon;
        }
        return decoded;
    }

    // The entries of a dict (key, value) or an array (value) up to the container's closing tag,
    // into `container`; false unless every entry reads and the container closes by its name.
    bool readEntries(std::string_view name, PropertyListValue& container, int depth) {
        const bool dictionary = container.kind == PropertyListValue::Kind::Dictionary;
        while (true) {
            std::optional<Tag> next = nextTag();
            if (!next) {
                return false;
            }
            if (next->closing) {
                return next->name == name;
            }
            if (dictionary) {
                std::optional<std::string> key = keyStartingWith(*next);
                if (!key) {
                    return false;
                }
                // Key and value go in by turns, so keys[i] belongs to values[i] in a finished
                // dictionary, and find relies on this. A failure between the two leaves them
                // uneven, but valueStartingWith then throws the container away.
                container.keys.push_back(std::move(*key));
                next = nextTag();
                if (!next) {
                    return false;
                }
            }
            // A key followed by the closing tag fails here, since valueStartingWith refuses
            // closing tags.
            std::optional<PropertyListValue> entry = valueStartingWith(*next, depth);
            if (!entry) {
                return false;
            }
            container.values.push_back(std::move(*entry));
        }
    }

    // An empty key element is accepted and gives an empty string, whereas an empty optional means
    // the tag or its end is wrong.
    std::optional<std::string> keyStartingWith(const Tag& tag) {
        if (tag.name != "key") {
            return std::nullopt;
        }
        if (tag.selfClosing) {
            return std::string();
        }
        std::optional<std::string> key = text();
        if (!key || !closes("key")) {
            return std::nullopt;
        }
        return key;
    }

    // The tag has already been read. On success position stands after the value's closing tag, or
    // after the tag itself when it closes itself, ready for the next nextTag.
    std::optional<PropertyListValue> valueStartingWith(const Tag& tag, int depth) {
        if (tag.closing || depth > deepestNesting) {
            return std::nullopt;
        }
        PropertyListValue value;
        if (tag.name == "true" || tag.name == "false") {
            value.kind = PropertyListValue::Kind::Boolean;
            value.boolean = tag.name == "true";
            if (!tag.selfClosing && !closes(tag.name)) {
                return std::nullopt;
            }
            return value;
        }
        if (tag.name == "dict" || tag.name == "array") {
            value.kind = tag.name == "dict" ? PropertyListValue::Kind::Dictionary
                                            : PropertyListValue::Kind::Array;
            if (!tag.selfClosing && !readEntries(tag.name, value, depth + 1)) {
                return std::nullopt;
            }
            return value;
        }
        // All five keep their decoded text and leave kind at its default; a number is neither
        // converted nor checked here.
        if (tag.name == "string" || tag.name == "integer" || tag.name == "real" ||
            tag.name == "date" || tag.name == "data") {
            if (tag.selfClosing) {
                return value;
            }
            std::optional<std::string> content = text();
            if (!content || !closes(tag.name)) {
                return std::nullopt;
            }
            value.text = std::move(*content);
            return value;
        }
        return std::nullopt;
    }

    std::string_view xml;
    std::size_t position = 0;
};

} // namespace

// Searches in order, so the first of two equal keys wins. The pointer goes into values and holds
// only as long as that container is neither changed nor destroyed; null means no such key or not a
// dictionary.
const PropertyListValue* PropertyListValue::find(std::string_view key) const {
    if (kind != Kind::Dictionary) {
        return nullptr;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) {
            return &values[i];
        }
    }
    return nullptr;
}

std::optional<PropertyListValue> parsePropertyList(std::string_view xml) {
    return Reader(xml).document();
}

} // namespace engine
