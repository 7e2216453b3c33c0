#pragma once

#include "platform/CommandLineLanguage.h"
#include "platform/DesktopRatingPrompt.h"
#include "platform/DesktopSocial.h"
#include "platform/EngineRepeatingScheduler.h"
#include "platform/EngineResourceFiles.h"
#include "platform/EngineScreenCapture.h"
#include "platform/HouseAdvertising.h"
#include "platform/MixerAudio.h"
#include "platform/ScreenOverlays.h"
#include "services/ConfigPlatform.h"
#include "services/ConsoleAnalytics.h"
#include "services/JsonLinesAnalytics.h"
#include "services/MonotonicClock.h"

#include <string>

// Everything the game reaches outside itself on the desktop, made together over one writable
// directory. Made, it is installed: the resource lookup, the sound output and the platform of
// the game's ConfigManager; it is taken away again when the platform goes.
class DesktopPlatform {
public:
    // clock: the pacing clock of interstitials; null is the steady clock.
    DesktopPlatform(int argc, const char* const* argv, const std::string& writablePath,
                    const MonotonicClock* clock = nullptr);
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;
    ~DesktopPlatform();

    // What ConfigManager and the loading screen are given.
    ConfigPlatform configPlatform();

    ScreenOverlays overlays;
    MixerAudio audio;
    EngineResourceFiles files;
    CommandLineLanguage language;
    SteadyClock steadyClock;
    const MonotonicClock& clock;
    HouseAdvertising advertising;
    // The analytics hits go to a file in the writable directory; a browser page has them in
    // its console instead.
#ifdef __EMSCRIPTEN__
    ConsoleAnalytics analytics;
#else
    JsonLinesAnalytics analytics;
#endif
    DesktopSocial social;
    DesktopRatingPrompt rating;
    EngineScreenCapture screenCapture;
    EngineRepeatingScheduler scheduler;

private:
    std::string writablePath;
};
