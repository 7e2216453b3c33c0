// How smoothly the game's real screens play, and what they cost the machine: the main menu
// left alone, the last chain reaction of two heavy puzzle levels played from their recorded
// touches, and a battle of four computer players on the largest board. Each is played in
// real time in the game's own window, paced as the game paces itself, and every frame's
// update, drawing and present is timed, a frame that showed a new picture with its drawing
// finished (one pixel read back).
//
//   frames_bench [--renderer software|opengl|...] [--runs N] [--ai 0-3] [--size WxH]
//
// The renderer is SDL's by name (the game's own choice when not given). Run it without a
// display (SDL_VIDEODRIVER=dummy) for the software renderer off-screen, or on a display (a
// virtual one: Xvfb) for OpenGL; `taskset -c N` holds it to one core.

#include "FramePlayer.h"
#include "PlayedScreens.h"
#include "app/Application.h"
#include "app/LaunchOptions.h"
#include "engine/media/DesktopWindow.h"
#include "engine/media/RenderDevice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct BenchOptions {
    std::string renderer;
    int runs = 1;
    int aiLevel = 1;
    int width = 640;
    int height = 960;
};

bool readOptions(int argc, char** argv, BenchOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            return false;
        }
        const char* value = argv[++i];
        if (flag == "--renderer") {
            options.renderer = value;
        } else if (flag == "--runs") {
            options.runs = std::atoi(value);
        } else if (flag == "--ai") {
            options.aiLevel = std::atoi(value);
        } else if (flag == "--size") {
            if (std::sscanf(value, "%dx%d", &options.width, &options.height) != 2) {
                return false;
            }
        } else {
            return false;
        }
    }
    return options.runs > 0 && options.aiLevel >= 0 && options.aiLevel <= 3 && options.width > 0 &&
           options.height > 0;
}

std::string statusLine(const char* path, const std::string& key) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (key.empty() || line.rfind(key, 0) == 0) {
            const std::size_t start = line.find_first_not_of(" \t", key.size());
            return start == std::string::npos ? std::string() : line.substr(start);
        }
    }
    return {};
}

void printRow(const std::string& screen, const FrameFigures& figures) {
    std::printf("%-34s %6d %6d %9.2f %8.2f %8.2f %7.2f %8.1f %8s\n", screen.c_str(), figures.frames,
                figures.drawnFrames, figures.medianMs, figures.p99Ms, figures.maxMs,
                figures.framesPerSecond, figures.cpuPercentOfOneCore,
                statusLine("/proc/self/status", "Threads:").c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    BenchOptions options;
    if (!readOptions(argc, argv, options)) {
        std::cerr << "usage: frames_bench [--renderer NAME] [--runs N] [--ai 0-3] [--size WxH]\n";
        return 2;
    }
    char scratch[] = "/tmp/quillora-frames-XXXXXX";
    if (mkdtemp(scratch) == nullptr) {
        std::cerr << "frames_bench: cannot make a scratch folder\n";
        return 1;
    }
    setenv("QUILLORA_DATA_DIR", scratch, 1);
    if (!options.renderer.empty()) {
        setenv("SDL_RENDER_DRIVER", options.renderer.c_str(), 1);
    }
    int status = 0;
    {
        LaunchOptions launch;
        launch.windowWidth = options.width;
        launch.windowHeight = options.height;
        const char* const gameArguments[] = {argv[0]};
        Application application(1, gameArguments, launch);
        if (!application.finishLaunching() || application.getWindow() == nullptr) {
            std::cerr << "frames_bench: cannot open the game's window\n";
            status = 1;
        } else {
            engine::DesktopWindow& window = *application.getWindow();
            FramePlayer player(window);
            player.pass(2 * 60); // the splash and loading screens, then the main menu settles
            const engine::RenderDevice& device = window.getDevice();
            std::printf("renderer %s, %d x %d pixels, video driver %s, load average %s\n",
                        device.getRendererName().c_str(), device.getPixelWidth(),
                        device.getPixelHeight(),
                        std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "default",
                        statusLine("/proc/loadavg", "").c_str());
            std::printf("%-34s %6s %6s %9s %8s %8s %7s %8s %8s\n", "screen", "frames", "drawn",
                        "median ms", "p99 ms", "max ms", "fps", "cpu %", "threads");
            const std::vector<std::pair<std::string, std::function<FrameFigures()>>> screens{
                {"main menu, idle 10 s", [&] { return idleMainMenu(player); }},
                {"puzzle pack 8 level 38, last chain", [&] { return finalChain(player, 8, 38); }},
                {"puzzle pack 15 level 99, last chain", [&] { return finalChain(player, 15, 99); }},
                {"battle, 4 computers, largest board",
                 [&] { return computerBattle(player, options.aiLevel); }},
            };
            for (int run = 0; run < options.runs; ++run) {
                for (const auto& [name, playScreen] : screens) {
                    printRow(name, playScreen());
                }
            }
        }
    }
    std::filesystem::remove_all(scratch);
    return status;
}
