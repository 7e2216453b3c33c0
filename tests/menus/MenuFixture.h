#pragma once

#include "fakes/FakeServiceLayers.h"
#include "ScreenFixture.h"
#include "engine/core/Director.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class ConfigManager;
struct SaveData;

class Window;

namespace engine {
class Button;
class Node;
} // namespace engine

// The menus headless at 60 frames a second, with the game's sprite sheets and font, the sounds
// recorded, and the game's ConfigManager on a scratch directory with fake service layers.
class MenuFixture : public ::testing::Test, protected FakeServiceLayers {
protected:
    static void SetUpTestSuite() { loadScreenResources(); }
    void SetUp() override;
    void TearDown() override;

    ConfigManager& config();
    // Changes the saved progress as a long game would have left it; the game's ConfigManager
    // reads it afresh on its next use.
    void changeSavedProgress(const std::function<void(SaveData&)>& change);
    // Starts the scene as the root of the stack and lets it become the running screen.
    void runScene(engine::Scene* scene);
    // The screen layer of the running scene, when it is a T.
    template <class T>
    T* running() const {
        const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        for (engine::Node* child :
             scene != nullptr ? scene->getChildren() : std::vector<engine::Node*>()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    std::size_t stackSize() const { return engine::Director::getInstance().getSceneStackSize(); }

    // The centre of the node on the screen.
    static engine::Vec2 centreOf(const engine::Node& node);
    // A finger down and up on the node's centre, then a frame.
    void tap(const engine::Node& node);
    void pressBack();
    int clicks() const {
        return static_cast<int>(std::count(audio.played.begin(), audio.played.end(),
                                           std::string("medias/sounds/kick.ogg")));
    }
    // The analytics hits sent so far, and whether one of them is the hit.
    const std::vector<std::string>& hits() const { return analytics.dispatched; }
    bool logged(const std::string& hit) const {
        return std::find(hits().begin(), hits().end(), hit) != hits().end();
    }
    // The button of the window's caption row with the index, or null.
    static engine::Button* windowButton(const Window& window, int index);

    // Whether drawing the node (without its parents) draws the named sprite-sheet frame.
    static bool drawsFrame(engine::Node& node, const std::string& frame);

    RecordingAudio audio;
    engine::HeadlessDriver driver;
};
