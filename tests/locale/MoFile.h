#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The texts of a GNU gettext MO catalogue, original to translation; the header is the entry
// with the empty original. Nothing when the bytes are not a well-formed catalogue.
std::optional<std::map<std::string, std::string>>
readMoFile(const std::vector<unsigned char>& bytes);
