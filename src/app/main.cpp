// Quillora on the desktop: the game in a resizable portrait window.

#include "app/Application.h"
#include "app/LaunchOptions.h"

#include <iostream>

// Returns 2 for a command line that was not understood, 1 when the game could not start or the
// screenshot was not written, and 0 otherwise. Help and version are answered before an Application
// exists; when both are given, help wins.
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
    if (options.version) {
        std::cout << "quillora " << QUILLORA_VERSION << "\n";
        return 0;
    }
    Application application(argc, argv, options);
    // Asked before finishLaunching, so a second game on the same folder stops before it opens a
    // window.
    if (application.isDataFolderTaken()) {
        std::cerr << "quillora: another game is already running on the data folder "
                  << application.getDataFolder() << "; close it first\n";
        return 1;
    }
    if (!application.finishLaunching()) {
        std::cerr << "quillora: cannot open a window (is there a display?)\n";
        return 1;
    }
    application.run();
    // Closing the game before the picture is taken counts as a failure too, so a calling script
    // can trust the exit code.
    if (!options.screenshot.empty() && !application.wroteScreenshot()) {
        std::cerr << "quillora: the main menu was not drawn into " << options.screenshot << "\n";
        return 1;
    }
    return 0;
}
