#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A text key and where it was found, for messages about it; a text with a count has its
// plural key too.
struct FoundText {
    std::string text;
    std::string place;
    std::string plural = {};

    // The original of its catalogue entry: a plural entry joins its keys with a zero byte.
    std::string catalogueKey() const { return plural.empty() ? text : text + '\0' + plural; }
};

// Every string literal passed straight to tr(), and every pair passed to trCount(), in the C++
// sources below the folder (adjacent literals joined, escapes decoded).
std::vector<FoundText> textsLookedUpIn(const std::filesystem::path& folder);

// The msgid, and msgid_plural, of every entry of a .po or .pot file, the header's empty one
// left out.
std::vector<FoundText> messageIdsOf(const std::filesystem::path& poFile);
