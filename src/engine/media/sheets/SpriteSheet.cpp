/*
 * Turns the XML of a sprite sheet into a page file name and a list of frames. The parsed property
 * list is checked from the outside in: first the sheet's own dictionaries, then each entry of
 * "frames", then the brace-and-comma texts that hold a frame's geometry. An empty optional reports
 * failure at each level, and the cost differs: a bad optional value leaves a default, a bad
 * rectangle loses one frame, a missing "frames" dictionary loses the sheet.
 */
#include "engine/media/sheets/SpriteSheet.h"

#include "engine/media/sheets/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

// Coordinates past this are a broken file, whatever the page size.
constexpr double largestCoordinate = 1 << 20;

// The number at the start of [begin, end) and where it stops. The browser build's standard
// library reads no floating-point numbers with from_chars; strtod reads a bounded copy there.
std::from_chars_result readNumber(const char* begin, const char* end, double& number) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(begin, end, number);
#else
    constexpr std::ptrdiff_t longestNumber = 64;
    const std::string copy(begin, begin + std::min(end - begin, longestNumber));
    char* stop = nullptr;
    number = std::strtod(copy.c_str(), &stop);
    if (stop == copy.c_str()) {
        return {begin, std::errc::invalid_argument};
    }
    // Carries the stop position from the copy back to the caller's text: for "12,7" strtod stops 2
    // characters in, so the result is begin + 2.
    return {begin + (stop - copy.c_str()), std::errc()};
#endif
}

// The numbers of a text such as "{{1,2},{3,4}}", in order; nothing when there are not exactly
// `count` finite numbers of sane size.
std::optional<std::vector<double>> numbersOf(std::string_view text, std::size_t count) {
    std::vector<double> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Braces and commas are mere separators, so nesting is not checked: "{{1,2},{3,4}}" and "1
        // 2 3 4" both give 1, 2, 3, 4.
        if (c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        double number = 0;
        const char* begin = text.data() + i;
        const char* end = text.data() + text.size();
        if (c == '+' && i + 1 < text.size()) {
            ++begin;
        }
        const auto [last, error] = readNumber(begin, end, number);
        // "inf" and "nan" can be read as numbers, and a NaN passes the size comparison, so
        // finiteness needs its own test. The size limit also keeps the later rounding to int in
        // range.
        if (error != std::errc() || !std::isfinite(number) ||
            std::fabs(number) > largestCoordinate) {
            return std::nullopt;
        }
        numbers.push_back(number);
        i = static_cast<std::size_t>(last - text.data());
    }
    if (numbers.size() != count) {
        return std::nullopt;
    }
    return numbers;
}

std::optional<std::vector<double>> numbersAt(const PropertyListValue& frame, std::string_view key,
                                             std::size_t count) {
    const PropertyListValue* value = frame.find(key);
    if (value == nullptr || value->kind != PropertyListValue::Kind::Text) {
        return std::nullopt;
    }
    return numbersOf(value->text, count);
}

// The steps build on each other: the rectangle gives the size, that size stands in for the
// original size unless "sourceSize" replaces it, and a trim computed from "offset" needs both.
std::optional<SheetFrame> frameOf(const std::string& name, const PropertyListValue& entry) {
    if (entry.kind != PropertyListValue::Kind::Dictionary) {
        return std::nullopt;
    }
    const PropertyListValue* rotated = entry.find("rotated");
    if (rotated != nullptr && rotated->kind == PropertyListValue::Kind::Boolean &&
        rotated->boolean) {
        return std::nullopt;
    }
    const auto rectangle = numbersAt(entry, "frame", 4);
    if (!rectangle || (*rectangle)[2] < 0 || (*rectangle)[3] < 0) {
        return std::nullopt;
    }
    SheetFrame frame;
    frame.name = name;
    frame.x = static_cast<int>(std::lround((*rectangle)[0]));
    frame.y = static_cast<int>(std::lround((*rectangle)[1]));
    frame.width = static_cast<int>(std::lround((*rectangle)[2]));
    frame.height = static_cast<int>(std::lround((*rectangle)[3]));
    frame.originalWidth = static_cast<float>(frame.width);
    frame.originalHeight = static_cast<float>(frame.height);
    if (const auto original = numbersAt(entry, "sourceSize", 2);
        original && (*original)[0] >= 0 && (*original)[1] >= 0) {
        frame.originalWidth = static_cast<float>((*original)[0]);
        frame.originalHeight = static_cast<float>((*original)[1]);
    }
    // The first two numbers of "sourceColorRect" already are the trim, so it wins; "offset" is
    // converted only when that is absent or malformed. With neither, the trim stays 0.
    if (const auto colorRect = numbersAt(entry, "sourceColorRect", 4)) {
        frame.trimX = static_cast<float>((*colorRect)[0]);
        frame.trimY = static_cast<float>((*colorRect)[1]);
    } else if (const auto offset = numbersAt(entry, "offset", 2)) {
        // The offset moves the trimmed rectangle's centre from the picture's centre, y up.
        frame.trimX = (frame.originalWidth - static_cast<float>(frame.width)) / 2 +
                      static_cast<float>((*offset)[0]);
        // The offset is subtracted because it points up while trimY counts down. With an original
        // of 100x80, a rectangle of 60x40 and an offset of {5,10}, trimX is 20 + 5 = 25 and trimY
        // is 20 - 10 = 10.
        frame.trimY = (frame.originalHeight - static_cast<float>(frame.height)) / 2 -
                      static_cast<float>((*offset)[1]);
    }
    if (const auto pivot = numbersAt(entry, "pivot", 2)) {
        frame.pivotX = static_cast<float>((*pivot)[0]);
        frame.pivotY = static_cast<float>((*pivot)[1]);
    }
    return frame;
}

} // namespace

std::optional<SpriteSheet> SpriteSheet::parse(std::string_view xml) {
    const std::optional<PropertyListValue> root = parsePropertyList(xml);
    if (!root || root->kind != PropertyListValue::Kind::Dictionary) {
        return std::nullopt;
    }
    const PropertyListValue* frames = root->find("frames");
    if (frames == nullptr || frames->kind != PropertyListValue::Kind::Dictionary) {
        return std::nullopt;
    }
    SpriteSheet sheet;
    if (const PropertyListValue* metadata = root->find("metadata");
        metadata != nullptr && metadata->kind == PropertyListValue::Kind::Dictionary) {
        // The first non-empty name wins, in this order. Without one the sheet is still returned,
        // with an empty pageFile.
        for (const char* key : {"realTextureFileName", "textureFileName"}) {
            const PropertyListValue* file = metadata->find(key);
            if (file != nullptr && file->kind == PropertyListValue::Kind::Text &&
                !file->text.empty()) {
                sheet.pageFile = file->text;
                break;
            }
        }
    }
    // Keys and values run in parallel, so one index serves both. An entry that frameOf turns down
    // is skipped, so a sheet may hold fewer frames than entries, or none.
    for (std::size_t i = 0; i < frames->keys.size(); ++i) {
        if (std::optional<SheetFrame> frame = frameOf(frames->keys[i], frames->values[i])) {
            sheet.frames.push_back(std::move(*frame));
        }
    }
    return sheet;
}

} // namespace engine
