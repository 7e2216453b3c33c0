/*
 * Turns the command line into a LaunchOptions, or into a sentence saying what is wrong with it.
 * LaunchOptions::read goes through the arguments once, left to right, and stops at the first it
 * cannot accept. valueOf takes an option apart from its value, and readSize with readSide checks
 * the numbers of --size.
 */
#include "app/LaunchOptions.h"

#include <charconv>
#include <string_view>

const char* const LaunchOptions::usage =
    "usage: quillora [--language xx] [--size WIDTHxHEIGHT] [--screenshot FILE] [--version]\n"
    "                [--help]\n"
    "  --language xx          the language of the game's texts (fr, de, es, pt; others: English)\n"
    "  --size WIDTHxHEIGHT    the window's size in pixels, 100 to 10000 each way\n"
    "  --screenshot FILE      draws the main menu into FILE (PNG) once it has shown for a\n"
    "                         second, and quits\n"
    "  --version              prints the game's version\n";

namespace {

constexpr int smallestSide = 100;
constexpr int largestSide = 10000;

// The whole text must be a number: from_chars stops at the first foreign character, so "600px"
// leaves end short of the text's end and is refused, as are an empty text and a number too big for
// an int.
bool readSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= smallestSide &&
           side <= largestSide;
}

// Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because "600x2" is
// not a number. The width is stored before the height is read, so a false result can leave options
// half changed.
bool readSize(std::string_view text, LaunchOptions& options) {
    const std::size_t cross = text.find('x');
    return cross != std::string_view::npos &&
           readSide(text.substr(0, cross), options.windowWidth) &&
           readSide(text.substr(cross + 1), options.windowHeight);
}

// The option's value: "--name value" or "--name=value". False when the argument is not the
// option; a missing value is empty.
bool valueOf(std::string_view name, int argc, const char* const* argv, int& i,
             std::string_view& value) {
    const std::string_view argument = argv[i];
    if (argument == name) {
        // Stepping i here makes the loop in read skip the value. Whatever follows is taken, even
        // another option: "--screenshot --help" names a file "--help".
        value = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
        return true;
    }
    // The '=' must come right after the name, so "--sizes" is not taken for "--size" and ends as
    // an unknown option.
    if (argument.size() > name.size() && argument.starts_with(name) &&
        argument[name.size()] == '=') {
        value = argument.substr(name.size() + 1);
        return true;
    }
    return false;
}

} // namespace

bool LaunchOptions::read(int argc, const char* const* argv, LaunchOptions& options,
                         std::string& problem) {
    // Values left from an earlier read do not survive, and argument 0, the program's name, is
    // skipped.
    options = LaunchOptions();
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string_view value;
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (valueOf("--language", argc, argv, i, value)) {
            // The code is only checked for being there and is not kept in options; main hands argc
            // and argv on to Application as well.
            if (value.empty()) {
                problem = "--language needs a language code, such as fr";
                return false;
            }
        } else if (valueOf("--size", argc, argv, i, value)) {
            if (!readSize(value, options)) {
                problem = "--size needs WIDTHxHEIGHT in pixels, 100 to 10000 each, not \"" +
                          std::string(value) + "\"";
                return false;
            }
        } else if (valueOf("--screenshot", argc, argv, i, value)) {
            if (value.empty()) {
                problem = "--screenshot needs the name of a PNG file to write";
                return false;
            }
            options.screenshot = value;
        } else {
            problem = "unknown option \"" + std::string(argument) + "\"";
            return false;
        }
    }
    return true;
}
