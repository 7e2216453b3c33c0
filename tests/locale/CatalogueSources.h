#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A text key and where it was found, for messages about it.
struct FoundText {
    std::string text;
    std::string place;
};

// Every string literal passed straight to tr() in the C++ sources below the folder (adjacent
// literals joined, escapes decoded).
std::vector<FoundText> textsLookedUpIn(const std::filesystem::path& folder);

// The msgid of every entry of a .po or .pot file, the header's empty one left out.
std::vector<FoundText> messageIdsOf(const std::filesystem::path& poFile);
