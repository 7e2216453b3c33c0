#pragma once

#include "audio/MusicSoundManager.h"
#include "audio/SoundManager.h"
#include "fakes/FakeServiceLayers.h"
#include "services/ConfigManager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

// A ConfigManager on a fresh writable directory, with fake service layers, that a test can
// restart to see what the save file kept.
class ConfigManagerTest : public ::testing::Test, protected FakeServiceLayers {
protected:
    ConfigPlatform platform() {
        ConfigPlatform p = FakeServiceLayers::platform();
        p.sounds = &sounds;
        p.music = &music;
        return p;
    }

    void restart() {
        config.reset();
        config = std::make_unique<ConfigManager>(platform());
    }

    bool saveFileExists() const { return std::filesystem::exists(directory.file("quillora.cfg")); }

    SoundManager sounds;
    MusicSoundManager music{sounds};
    std::unique_ptr<ConfigManager> config = std::make_unique<ConfigManager>(platform());
};
