#pragma once

#include <string>
#include <string_view>

namespace engine {

// The device language as a lower-case two-letter code ("fr"): the command-line option
// "--language xx" (or "--language=xx") when given, otherwise the first of SDL's preferred
// locales, otherwise the LANG variable; "en" when none says.
std::string getDeviceLanguage(int argc, const char* const* argv);

// The language of a locale name such as "pt_BR.UTF-8" or "de-DE"; empty for "C", "POSIX" and
// names without a language.
std::string languageOfLocale(std::string_view locale);

} // namespace engine
