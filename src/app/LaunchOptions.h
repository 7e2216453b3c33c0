#pragma once

#include <string>

// What the command line asks of the game:
//   --language xx, --language=xx   the language of the texts (fr, de, es, pt; others: English)
//   --size WIDTHxHEIGHT, --size=…  the window's size in pixels (a portrait window fitting the
//                                  screen by default)
//   --screenshot FILE, --screenshot=…  draws the main menu into a PNG file once it has shown
//                                  for a second, and quits
//   --version                      the game's version
//   --help                         the usage
struct LaunchOptions {
    int windowWidth = 0;
    int windowHeight = 0;
    std::string screenshot;
    bool version = false;
    bool help = false;

    // False, with what is wrong, for a command line the game does not understand.
    static bool read(int argc, const char* const* argv, LaunchOptions& options,
                     std::string& problem);
    static const char* const usage;
};
