/*
 * Reduces a printf text to the list of arguments it takes, and accepts a translation only when its
 * list equals the key's. The scan follows the order within a conversion: flags, width, precision,
 * length, kind. A character that fits none of these ends it without a result.
 */
#include "common/TranslationFormat.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves past a width or precision; a '*' takes an int argument of its own.
void skipCount(std::string_view text, std::size_t& at, std::string& conversions) {
    if (at < text.size() && text[at] == '*') {
        conversions += "* ";
        ++at;
        return;
    }
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
}

} // namespace

std::optional<std::string> printfConversions(std::string_view text) {
    constexpr std::string_view flags = "-+ #0'";
    constexpr std::string_view lengths = "hljztLq";
    constexpr std::string_view kinds = "diouxXeEfFgGaAcsp";
    std::string conversions;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            continue;
        }
        ++at;
        if (at < text.size() && text[at] == '%') {
            // Kept in the list although it takes no argument, so a translation needs its percent
            // signs in the same places among the conversions.
            conversions += "% ";
            continue;
        }
        while (at < text.size() && flags.find(text[at]) != std::string_view::npos) {
            ++at;
        }
        skipCount(text, at, conversions);
        if (at < text.size() && text[at] == '.') {
            ++at;
            skipCount(text, at, conversions);
        }
        const std::size_t lengthStart = at;
        // Two letters are enough for hh and ll; in "%llld" the third l is then looked up as a kind
        // and refused.
        while (at < text.size() && at - lengthStart < 2 &&
               lengths.find(text[at]) != std::string_view::npos) {
            ++at;
        }
        // This also catches "%1$d": the 1 is skipped as a width, and $ is no kind.
        if (at >= text.size() || kinds.find(text[at]) == std::string_view::npos) {
            return std::nullopt;
        }
        conversions += text.substr(lengthStart, at - lengthStart);
        // %i and %d take the same argument.
        conversions += text[at] == 'i' ? 'd' : text[at];
        conversions += ' ';
    }
    if (!conversions.empty()) {
        conversions.pop_back();
    }
    return conversions;
}

bool keepsConversionsOf(std::string_view translation, std::string_view key) {
    const auto wanted = printfConversions(key);
    // The test of wanted comes first because two empty optionals compare equal, which would let a
    // bad key match a bad translation.
    return wanted && printfConversions(translation) == wanted;
}
