#pragma once

#include "audio/AudioEngine.h"
#include "engine/core/Color.h"
#include "engine/core/Director.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/media/RenderDevice.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

// A colour of three bytes, as the game's tables give them.
constexpr engine::Color3B rgb(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b)};
}

// Every sound the game asked for, in order.
class RecordingAudio : public AudioEngine {
public:
    int play(const std::string& path) override {
        played.push_back(path);
        return static_cast<int>(played.size());
    }
    void preload(const std::string&) override {}
    void pauseAll() override {}
    void resumeAll() override {}
    void stopAll() override {}

    std::vector<std::string> played;
};

// The running screen drawn with the software renderer and saved in the named PNG file, in the
// folder the test runs in, for a look.
engine::FrameImage captureRunningScreen(const std::string& fileName);

// The bytes of one of the game's own translation catalogues ("data/locale/fr.mo"), which a
// test's own file lookup passes on to; nothing for any other name.
std::vector<unsigned char> readGameCatalogue(const std::string& name);

// Points the file lookup at the game's resources and loads its three sprite sheets, as every
// screen test needs once.
void loadScreenResources();

// A running scene on the headless driver at 60 frames a second, with the game's sprite sheets
// and font loaded, the game's sounds recorded and a ConfigManager on a scratch directory of
// this test process.
class ScreenFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The sprite's picture is the named frame of the loaded sheets.
    static bool shows(const engine::Node* node, const std::string& frame);
    // The children of the node showing the frame.
    static std::vector<engine::Sprite*> spritesShowing(const engine::Node& node,
                                                       const std::string& frame);

    engine::HeadlessDriver driver;
    engine::Scene* scene = nullptr;
    RecordingAudio audio;
};
