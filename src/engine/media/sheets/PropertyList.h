#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A value of an XML property list: a dictionary, an array, a boolean, or text (strings,
// integers, reals, dates and data are kept as their text).
struct PropertyListValue {
    enum class Kind { Text, Boolean, Dictionary, Array };

    Kind kind = Kind::Text;
    std::string text;
    bool boolean = false;
    std::vector<std::string> keys;         // a dictionary's, in order
    std::vector<PropertyListValue> values; // a dictionary's values, or an array's items

    // The entry of a dictionary with that key, or null.
    const PropertyListValue* find(std::string_view key) const;
};

// Reads an XML property list ("<plist><dict>...</dict></plist>"); nothing when the bytes are
// not one, or nest deeper than any sheet would.
std::optional<PropertyListValue> parsePropertyList(std::string_view xml);

} // namespace engine
