/*
 * Runs a table of command lines through LaunchOptions::read and compares the verdict, the problem
 * text and the options read with what each row expects.
 */
#include "app/LaunchOptions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One command line without the program name, and what reading it must give. Width and height stay
// 0 when no size is given; the last two fields have defaults, so rows that don't need them stop
// early.
struct Case {
    std::vector<const char*> arguments;
    bool understood;
    int width;
    int height;
    bool help;
    bool version = false;
    std::string screenshot = "";
};

TEST(LaunchOptions, ReadTheLanguageTheWindowSizeTheScreenshotVersionAndHelpAndRefuseTheRest) {
    // The size rows sit on both sides of the limits: 100 and 10000 are taken, 99 and 10001
    // refused. For the language, only its acceptance is checked.
    const Case cases[] = {
        {{}, true, 0, 0, false},
        {{"--language", "fr"}, true, 0, 0, false},
        {{"--language=pt_BR", "--size", "480x720"}, true, 480, 720, false},
        {{"--size=100x10000"}, true, 100, 10000, false},
        {{"--help"}, true, 0, 0, true},
        {{"--version"}, true, 0, 0, false, true},
        {{"--screenshot", "menu.png", "--size=480x720"}, true, 480, 720, false, false, "menu.png"},
        {{"--screenshot=shots/menu.png"}, true, 0, 0, false, false, "shots/menu.png"},
        {{"--screenshot"}, false, 0, 0, false},
        {{"--screenshot="}, false, 0, 0, false},
        {{"--version=2"}, false, 0, 0, false},
        {{"--language"}, false, 0, 0, false},
        {{"--size", "480"}, false, 0, 0, false},
        {{"--size", "99x720"}, false, 0, 0, false},
        {{"--size", "480x10001"}, false, 0, 0, false},
        {{"--size", "480x720px"}, false, 0, 0, false},
        {{"--size"}, false, 0, 0, false},
        {{"--fullscreen"}, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        // The program name goes first, as in the arguments main gets.
        std::vector<const char*> argv{"quillora"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        LaunchOptions options;
        std::string problem;
        const bool understood =
            LaunchOptions::read(static_cast<int>(argv.size()), argv.data(), options, problem);
        std::string line;
        for (const char* argument : c.arguments) {
            line += std::string(argument) + " ";
        }
        EXPECT_EQ(understood, c.understood) << line;
        // A problem is reported exactly when the line is refused.
        EXPECT_EQ(problem.empty(), c.understood) << line << ": " << problem;
        // After a refusal the options are not compared.
        if (understood) {
            EXPECT_EQ(options.windowWidth, c.width) << line;
            EXPECT_EQ(options.windowHeight, c.height) << line;
            EXPECT_EQ(options.help, c.help) << line;
            EXPECT_EQ(options.version, c.version) << line;
            EXPECT_EQ(options.screenshot, c.screenshot) << line;
        }
    }
}

} // namespace
