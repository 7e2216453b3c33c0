#pragma once

#include "TemporaryDirectory.h"
#include "fakes/FakeServices.h"
#include "services/ConfigManager.h"

// What a screen test gives the game's ConfigManager: a scratch folder of the test's own and
// fake service layers that record what the game asked of them.
struct FakeServiceLayers {
    ConfigPlatform platform() {
        ConfigPlatform p;
        p.writablePath = directory.path;
        p.clock = &clock;
        p.language = &language;
        p.advertising = &ads;
        p.analytics = &analytics;
        p.social = &social;
        p.rating = &rating;
        p.screenCapture = &capture;
        p.scheduler = &scheduler;
        return p;
    }

    TemporaryDirectory directory;
    FakeClock clock;
    FakeLanguage language;
    FakeAdvertising ads;
    FakeAnalytics analytics;
    FakeSocial social;
    FakeRating rating;
    FakeScreenCapture capture;
    FakeScheduler scheduler;
};
