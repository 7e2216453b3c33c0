/*
 * Picks the language to run in as a short lower-case code. The command line comes first, then the
 * system's preferred locales, then the LANG variable, and English if none gives a usable code.
 * Each candidate goes through the same locale parser, whose empty result means that the next
 * source is tried.
 */
#include "engine/media/DeviceLanguage.h"

#include <SDL.h>
#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

std::string languageFromArguments(int argc, const char* const* argv) {
    const std::string_view option = "--language";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == option && i + 1 < argc) {
            return languageOfLocale(argv[i + 1]);
        }
        // The equals sign is checked so that a longer option with the same beginning does not
        // match; "--language=pt-BR" gives "pt".
        if (argument.starts_with(option) && argument.size() > option.size() &&
            argument[option.size()] == '=') {
            return languageOfLocale(argument.substr(option.size() + 1));
        }
    }
    return {};
}

std::string languageFromSdl() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) {
        return {};
    }
    std::string language;
    if (locales[0].language != nullptr) {
        language = languageOfLocale(locales[0].language);
    }
    // The locale list belongs to the caller, and the code has been copied out by now.
    SDL_free(locales);
    return language;
}

} // namespace

// Keeps the leading letters: "en_US.UTF-8" gives "en", while "C" and "POSIX" give an empty string.
std::string languageOfLocale(std::string_view locale) {
    std::string language;
    for (const char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            break;
        }
        language.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (language.size() < 2 || language.size() > 3 || language == "c" || language == "posix") {
        return {};
    }
    return language;
}

std::string getDeviceLanguage(int argc, const char* const* argv) {
    // Both sources are queried before the loop starts, even when the first one has an answer.
    for (const std::string& language : {languageFromArguments(argc, argv), languageFromSdl()}) {
        if (!language.empty()) {
            return language;
        }
    }
    if (const char* lang = std::getenv("LANG")) {
        if (std::string language = languageOfLocale(lang); !language.empty()) {
            return language;
        }
    }
    return "en";
}

} // namespace engine
