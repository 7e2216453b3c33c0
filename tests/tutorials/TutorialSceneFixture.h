#pragma once

#include "ScreenFixture.h"
#include "common/ResourceFiles.h"
#include "engine/core/Geometry.h"
#include "engine/media/RenderDevice.h"
#include "fakes/FakeServiceLayers.h"
#include "services/ConfigManager.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class NineSliceSprite;
class Scene;
} // namespace engine

class Grid;
class TutorialActionList;

// The game's first pack in memory, with one level: a single cell that one touch bursts; beside
// it, the game's own translation catalogues.
class FirstPack : public ResourceFiles {
public:
    FirstPack();
    std::vector<unsigned char> readWhole(const std::string& name, std::size_t) const override;

private:
    std::map<std::string, std::string> files;
};

// A tutorial screen pushed over a root screen on the headless driver, with the board views
// installed and ConfigManager on recording service layers in a scratch folder.
class TutorialSceneTest : public ScreenFixture, protected FakeServiceLayers {
protected:
    void SetUp() override;
    void TearDown() override;

    // Pushes the screen and lets it start.
    void open(engine::Scene* screen);
    // The screen opened last is still the running one.
    bool stillRunning() const;
    // Frames until the script has only `stepsLeft` steps to go, at most `limit`, with the check
    // after every frame; then the script must be there.
    void runScriptTo(const TutorialActionList& script, std::size_t stepsLeft, int limit,
                     const std::function<void(int frame)>& eachFrame = {});
    // The first child of the running screen.
    engine::Node* runningLayer() const;
    // What was reported to analytics, as "screen Name" and "event category/action/label/value".
    const std::vector<std::string>& analyticsHits() const { return analytics.dispatched; }
    // The running screen drawn by the software renderer, saved under the file name.
    engine::FrameImage capture(const std::string& fileName) const;
    // Pixels of the picture inside the screen rectangle (design units, y up) that pass.
    static int countPixels(const engine::FrameImage& image, const engine::Rect& area,
                           const std::function<bool(engine::Color4B)>& passes);
    // The text box on the screen's layer, if one is shown.
    static engine::NineSliceSprite* textBoxOn(const engine::Node& layer);
    // The text of that box, empty when none is shown.
    static std::string textBoxLabelOn(const engine::Node& layer);
    // Frames until the script has only `stepsLeft` steps to go, checking that each text box, as
    // it appears, covers no cell of the board; how many boxes appeared.
    int runScriptKeepingCellsInView(const TutorialActionList& script, const Grid& board,
                                    std::size_t stepsLeft, int limit);
    // Advertising calls that name the placement.
    std::vector<std::string> adCallsFor(const std::string& placement) const;

    FirstPack pack;
    engine::Scene* openedScreen = nullptr;
};
