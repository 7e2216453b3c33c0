// Quillora on the desktop: the game in a resizable portrait window.

#include "app/Application.h"
#include "app/LaunchOptions.h"

#include <iostream>

int main(int argc, char** argv) {
    LaunchOptions options;
    std::string problem;
    if (!LaunchOptions::read(argc, argv, options, problem)) {
        std::cerr << "quillora: " << problem << "\n" << LaunchOptions::usage;
        return 2;
    }
    if (options.help) {
        std::cout << LaunchOptions::usage;
        return 0;
    }
    Application application(argc, argv, options);
    if (!application.finishLaunching()) {
        std::cerr << "quillora: cannot open a window (is there a display?)\n";
        return 1;
    }
    application.run();
    return 0;
}
