#pragma once

#include <optional>
#include <string>
#include <string_view>

// The printf conversions of a text in order, as the arguments they take ("d s %" for
// "%d of %-5s, 100%%"): flags, width and precision digits do not change what a conversion
// takes and are left out. Nothing when a '%' starts no conversion the game may use: a bad or
// cut-off one, a positional one ("%1$d") or one that writes ("%n").
std::optional<std::string> printfConversions(std::string_view text);

// Whether a translation may be formatted with the arguments of its English key: both take
// the same conversions in the same order. Never for a key that is no format of its own.
bool keepsConversionsOf(std::string_view translation, std::string_view key);
