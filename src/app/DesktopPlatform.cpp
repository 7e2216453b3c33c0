/*
 * Connects the desktop services to the parts of the game that reach them through global hooks. The
 * constructor registers the resource files, the audio engine and the ConfigPlatform, and the
 * destructor takes all three back. The hooks hold pointers to members, so they must be cleared
 * while those members still exist.
 */
#include "app/DesktopPlatform.h"

#include "audio/SoundManager.h"
#include "services/ConfigManager.h"

DesktopPlatform::DesktopPlatform(int argc, const char* const* argv, const std::string& writablePath,
                                 const MonotonicClock* clock)
    : language(argc, argv), clock(clock != nullptr ? *clock : steadyClock), advertising(overlays),
#ifndef __EMSCRIPTEN__
      analytics(writablePath),
#endif
      social(overlays), rating(overlays, writablePath), screenCapture(overlays),
      writablePath(writablePath) {
    setResourceFiles(&files);
    SoundManager::getSingletonPtr()->setAudioEngine(&audio);
    ConfigManager::setPlatform(configPlatform());
    advertising.setBattleModeOpen(
        [] { return ConfigManager::getSingletonPtr()->isBattleModeUnlocked(); });
}

DesktopPlatform::~DesktopPlatform() {
    ConfigManager::setPlatform(ConfigPlatform());
    SoundManager::getSingletonPtr()->setAudioEngine(nullptr);
    setResourceFiles(nullptr);
}

// The services are handed over as pointers, not copies, so the result must not be used once this
// object is gone.
ConfigPlatform DesktopPlatform::configPlatform() {
    ConfigPlatform platform;
    platform.writablePath = writablePath;
    platform.clock = &clock;
    platform.language = &language;
    platform.advertising = &advertising;
    platform.analytics = &analytics;
    platform.social = &social;
    platform.rating = &rating;
    platform.screenCapture = &screenCapture;
    platform.scheduler = &scheduler;
    return platform;
}
