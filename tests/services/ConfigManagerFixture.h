#pragma once

#include "TemporaryDirectory.h"
#include "audio/MusicSoundManager.h"
#include "audio/SoundManager.h"
#include "fakes/FakeServices.h"
#include "services/ConfigManager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

// A ConfigManager on a fresh writable directory, with fake service layers, that a test can
// restart to see what the save file kept.
class ConfigManagerTest : public ::testing::Test {
protected:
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
        p.sounds = &sounds;
        p.music = &music;
        return p;
    }

    void restart() {
        config.reset();
        config = std::make_unique<ConfigManager>(platform());
    }

    bool saveFileExists() const { return std::filesystem::exists(directory.file("quillora.cfg")); }

    TemporaryDirectory directory;
    FakeClock clock;
    FakeLanguage language;
    FakeAdvertising ads;
    FakeAnalytics analytics;
    FakeSocial social;
    FakeRating rating;
    FakeScreenCapture capture;
    FakeScheduler scheduler;
    SoundManager sounds;
    MusicSoundManager music{sounds};
    std::unique_ptr<ConfigManager> config = std::make_unique<ConfigManager>(platform());
};
