#pragma once

#include "services/AdvertisingLayer.h"
#include "services/AnalyticsLayer.h"
#include "services/DeviceLanguage.h"
#include "services/MonotonicClock.h"
#include "services/RatingPrompt.h"
#include "services/RepeatingScheduler.h"
#include "services/ScreenCapture.h"
#include "services/SocialLayer.h"

#include <string>

class MusicSoundManager;
class SoundManager;

// What ConfigManager reaches outside itself; none of it is owned. A null service layer is a
// service that is never available; a null clock is the steady clock; a null language is
// English; null sound managers are the game's own.
struct ConfigPlatform {
    // The writable directory that the save file and the screenshot go to; the file names are
    // appended to it (empty: the current directory).
    std::string writablePath;
    const MonotonicClock* clock = nullptr;
    const DeviceLanguage* language = nullptr;
    AdvertisingLayer* advertising = nullptr;
    AnalyticsLayer* analytics = nullptr;
    SocialLayer* social = nullptr;
    RatingPrompt* rating = nullptr;
    ScreenCapture* screenCapture = nullptr;
    RepeatingScheduler* scheduler = nullptr;
    SoundManager* sounds = nullptr;
    MusicSoundManager* music = nullptr;
};
