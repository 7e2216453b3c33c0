#pragma once

#include "ScreenFixture.h"
#include "engine/core/Layer.h"
#include "platform/ScreenOverlays.h"

#include <string>
#include <vector>

namespace engine {
class Button;
}

// What the screen beneath the overlays heard: "touch" for every touch that began on it and
// "back" for every release of the back key.
class ListeningLayer : public engine::Layer {
public:
    static ListeningLayer* create();
    bool init() override;

    std::vector<std::string> heard;
};

// A running screen that listens, with the service layers' overlays over it and a writable
// directory of this test's own.
class PlatformFixture : public ScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A press and release at the middle of the button, as a player's tap.
    void tap(const engine::Button* button);
    // The button of the window's row at the index.
    static engine::Button* windowButton(const class Window& window, int index);

    ScreenOverlays overlays;
    ListeningLayer* screen = nullptr;
    std::string writablePath;
};
