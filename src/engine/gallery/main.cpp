// The engine gallery: every facility of the engine on one screen, in a window or drawn
// off-screen into a PNG file.
//
//   quillora-engine-gallery                 opens the window
//   quillora-engine-gallery --report        prints every button touch ("button Play began")
//   quillora-engine-gallery --quit-on-click quits once a button has been clicked
//   quillora-engine-gallery --capture-on-click OUT  captures the window into OUT on a click
//   quillora-engine-gallery --picture OUT   draws one frame off-screen into OUT (no display)

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/gallery/GalleryPictures.h"
#include "engine/gallery/GalleryScene.h"
#include "engine/media/DesktopWindow.h"
#include "engine/media/SpriteFrameCache.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace engine;

namespace {

const char* phaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return "began";
    case TouchPhase::Moved:
        return "moved";
    case TouchPhase::Ended:
        return "ended";
    case TouchPhase::Cancelled:
        return "cancelled";
    }
    // Reached only by a value that matches none of the cases. Leaving out a default label lets
    // compilers warn when a new phase has no case.
    return "?";
}

// An empty path means that its option was not given, so no separate flags are kept for the two
// files.
struct Options {
    bool report = false;
    bool quitOnClick = false;
    std::string capture;
    std::string picture;
};

} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--report") {
            options.report = true;
        } else if (argument == "--quit-on-click") {
            options.quitOnClick = true;
        } else if (argument == "--capture-on-click" && i + 1 < argc) {
            // Takes the next argument as the path and skips it in the loop. When the option comes
            // last, with no path after it, the condition fails and the usage text is shown.
            options.capture = argv[++i];
        } else if (argument == "--picture" && i + 1 < argc) {
            options.picture = argv[++i];
        } else {
            std::cerr << "usage: " << argv[0]
                      << " [--report] [--quit-on-click] [--capture-on-click OUT.png]"
                         " [--picture OUT.png]\n";
            // Status 2 marks a wrong command line; failures while running return 1.
            return 2;
        }
    }

    // The process id in the name keeps galleries running at the same time out of each other's
    // folders.
    const std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("engine-gallery-" + std::to_string(getpid()));
    std::filesystem::create_directories(assets);
    const bool written = gallery::writeGalleryAssets(assets.string());
    FileUtils::getInstance().addSearchPath(assets.string());
    // Removes the folder on every return from here on, early ones included. Being declared before
    // the driver and the window, it is destroyed after them, so the files last as long as they do.
    struct Cleanup {
        std::filesystem::path folder;
        ~Cleanup() { std::filesystem::remove_all(folder); }
    } cleanup{assets};
    if (!written) {
        std::cerr << "cannot write the gallery's pictures into " << assets << "\n";
        return 1;
    }

    if (!options.picture.empty()) {
        HeadlessDriver driver;
        RenderDevice::getCurrent().setDesignArea(Director::getInstance().getVisibleSize());
        // The sheet has to be loaded before the scene is created, since the scene's sprites are
        // made from frame names while it is built.
        SpriteFrameCache::getInstance().addSpriteFramesWithFile("gallery.plist");
        Director::getInstance().runWithScene(gallery::GalleryScene::create("gallery-font.fnt"));
        driver.step(2);
        if (!captureScreen(options.picture)) {
            std::cerr << "cannot write " << options.picture << "\n";
            return 1;
        }
        return 0;
    }

    Director& director = Director::getInstance();
    // Set before the window opens, because the window fits its picture to the design's
    // proportions. The 480 by 720 window below has the same 2 to 3 shape, so it starts without
    // bars.
    director.setDesignResolutionSize({640, 960});
    director.setFrameInterval(1.0 / 60);
    std::unique_ptr<DesktopWindow> window = DesktopWindow::open("Engine gallery", 480, 720);
    if (!window) {
        std::cerr << "cannot open a window (no display?)\n";
        return 1;
    }
    // Stops the frames while the window is hidden and resumes them when it is shown again.
    window->onBackground = [] { Director::getInstance().stopFrameLoop(); };
    window->onForeground = [] { Director::getInstance().startFrameLoop(); };
    SpriteFrameCache::getInstance().addSpriteFramesWithFile("gallery.plist");
    auto* scene = gallery::GalleryScene::create("gallery-font.fnt");
    // Holds the options and the window by reference; both are locals of main that are still alive
    // while run delivers the touches.
    scene->onButton = [&](Button* sender, TouchPhase phase) {
        if (options.report) {
            // Ending with endl flushes each line, so a program reading the output through a pipe
            // sees the touch at once.
            std::cout << "button " << sender->getName() << " " << phaseName(phase) << std::endl;
        }
        // Only a touch that ended counts as a click; a cancelled one is reported but neither
        // captures nor quits.
        if (phase != TouchPhase::Ended) {
            return;
        }
        // The capture comes before the stop, so both options work together. A failed capture is
        // reported and the gallery carries on.
        if (!options.capture.empty() && !captureScreen(options.capture)) {
            std::cerr << "cannot write " << options.capture << "\n";
        }
        if (options.quitOnClick) {
            window->stop();
        }
    };
    director.runWithScene(scene);
    if (options.report) {
        // The button's centre goes from its own coordinates to the scene's and then to the
        // window's, as the mouse would report it. It is printed before the loop starts, so a
        // script knows where to click.
        const Vec2 at = window->windowPointOf(scene->playButton->convertToWorldSpace(
            {scene->playButton->getContentSize().width / 2,
             scene->playButton->getContentSize().height / 2}));
        std::cout << "button Play at " << static_cast<int>(at.x) << " " << static_cast<int>(at.y)
                  << std::endl;
    }
    window->run();
    // Called while the window, and with it the render device, still exists.
    director.end();
    return 0;
}
