#pragma once

#include "app/DataFolderLock.h"
#include "app/DesktopPlatform.h"
#include "app/LaunchOptions.h"
#include "app/MainMenuSnapshot.h"

#include <memory>
#include <string>

namespace engine {
class DesktopWindow;
}

class MonotonicClock;

// The game's application object. Made, it sets up the game's directories, takes the data
// folder for itself and sets up the desktop platform; it then answers the engine: the end of
// the launch, and the trips of the application to the background and back.
class Application {
public:
    // The view the game opens when the engine has none.
    static constexpr const char* viewName = "Vantorel";

    // argv also holds the device language's override; clock: the pacing clock of
    // interstitials (null: the steady clock).
    Application(int argc, const char* const* argv, const LaunchOptions& options,
                const MonotonicClock* clock = nullptr);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Ends the game's screens and the ConfigManager before the platform they use.
    ~Application();

    // The launch: opens the view when the engine has none (false when no window can be
    // opened), sets the display up, makes the ConfigManager and runs the splash screen.
    bool finishLaunching();
    void enterBackground();
    void enterForeground();
    // Runs the window's frame loop until the player closes it, or until the screenshot the
    // options ask for is taken; nothing without a window.
    void run();
    // Whether the screenshot the options ask for has been written.
    bool wroteScreenshot() const { return screenshotWritten; }

    DesktopPlatform& getPlatform() { return *platform; }
    // The window the launch opened; null when the engine already had a view.
    engine::DesktopWindow* getWindow() const { return window.get(); }
    // The data folder, ending with a slash.
    const std::string& getDataFolder() const { return dataFolder; }
    // True when another game runs on the same data folder: this one must not launch.
    bool isDataFolderTaken() const { return dataFolderLock.isHeldByAnotherGame(); }

private:
    LaunchOptions options;
    std::string dataFolder;
    DataFolderLock dataFolderLock;
    std::unique_ptr<DesktopPlatform> platform;
    std::unique_ptr<engine::DesktopWindow> window;
    std::unique_ptr<MainMenuSnapshot> snapshot;
    bool screenshotWritten = false;
};
