/*
 * Ties the game's lifetime to the data folder, the desktop platform and the window. The
 * constructor takes the folder's lock before it makes the platform, and finishLaunching then opens
 * a window if needed and starts the first scene. The window's callbacks lead back to
 * enterBackground and enterForeground, which stop and restart the frame loop and the sound
 * together. run comes after a successful launch and hands control to the window.
 */
#include "app/Application.h"

#include "app/GameDirectories.h"
#include "app/SplashScreenScene.h"
#include "audio/SoundManager.h"
#include "engine/core/Director.h"
#include "engine/media/DesktopWindow.h"
#include "engine/media/RenderDevice.h"
#include "services/ConfigManager.h"
#include "services/FileStore.h"
#include "services/SaveFile.h"
#include "views/BoardViewFactory.h"

Application::Application(int argc, const char* const* argv, const LaunchOptions& options,
                         const MonotonicClock* clock)
    : options(options), dataFolder(setUpGameDirectories()), dataFolderLock(dataFolder),
      platform(std::make_unique<DesktopPlatform>(argc, argv, dataFolder, clock)) {
    // With the folder taken, the temporaries may belong to a save the other game is writing at
    // this moment, so they stay.
    if (!isDataFolderTaken()) {
        // Only this game writes here now: what a save cut short by a crash left can go.
        FileStore::removeLeftoverTemporaries(dataFolder + SaveFile::fileName);
        FileStore::removeLeftoverTemporaries(dataFolder + DesktopRatingPrompt::stateFile);
    }
}

Application::~Application() {
    engine::Director::getInstance().end();
    ConfigManager::destroy();
    // Left to themselves, members go in reverse order of declaration, the window before the
    // platform; the explicit resets turn that round.
    platform.reset();
    window.reset();
}

bool Application::finishLaunching() {
    engine::Director& director = engine::Director::getInstance();
    const engine::Size frame = director.getFrameSize();
    if (frame.width <= 0 || frame.height <= 0) {
        window = engine::DesktopWindow::open(viewName, options.windowWidth, options.windowHeight);
        if (!window) {
            return false;
        }
        window->onBackground = [this] { enterBackground(); };
        window->onForeground = [this] { enterForeground(); };
    }
    director.setFrameInterval(1.0 / 60);
    director.setDesignResolutionSize({640, 960});
    director.setContentScaleFactor(1.0f);
    engine::RenderDevice::getCurrent().setDesignArea(director.getVisibleSize());

    if (!options.screenshot.empty()) {
        // The window is checked because the launch opens none when the engine already has a view.
        // Stopping it is what lets run return after the screenshot.
        snapshot = std::make_unique<MainMenuSnapshot>(options.screenshot, [this](bool written) {
            screenshotWritten = written;
            if (window) {
                window->stop();
            }
        });
    }
    installBoardViewFactory();
    ConfigManager::getSingletonPtr();
    director.runWithScene(SplashScreenScene::createScene(platform->configPlatform()));
    return true;
}

void Application::enterBackground() {
    engine::Director::getInstance().stopFrameLoop();
    SoundManager::getSingletonPtr()->pauseAll();
}

void Application::enterForeground() {
    engine::Director::getInstance().startFrameLoop();
    SoundManager::getSingletonPtr()->resumeAll();
    ConfigManager::getSingletonPtr()->resetAdTimer();
}

void Application::run() {
    if (window) {
        window->run();
    }
}
