/*
 * Checks that ScreenOverlays keeps its nodes on top of whichever scene is running and decides who
 * hears the input. CountingOverlay serves as the probe: its frame count shows whether its schedule
 * survives a change of scene, and its heard list shows which touches and keys reached it. The
 * tests push, replace and pop scenes through the Director and step the driver after a change
 * before looking at the result.
 */
#include "PlatformFixture.h"
#include "engine/core/EventListener.h"
#include "engine/core/RefPtr.h"

#include <gtest/gtest.h>

namespace {

// An overlay that counts its frames through its own schedule and hears every touch and key.
class CountingOverlay : public engine::Node {
public:
    static CountingOverlay* create() { return engine::create<CountingOverlay>(); }
    bool init() override {
        schedule([this](float) { ++frames; }, 0, "count");
        auto* touches = engine::TouchListener::create();
        // Swallowing keeps a touch from the listeners beneath. Keys have no such setting here, so
        // a key can reach this overlay and the screen alike.
        touches->setSwallowTouches(true);
        touches->onTouchBegan = [this](const engine::Touch&) {
            heard.push_back("touch");
            return true;
        };
        addEventListener(touches);
        auto* keys = engine::KeyListener::create();
        keys->onKeyReleased = [this](engine::KeyCode) { heard.push_back("back"); };
        addEventListener(keys);
        return true;
    }

    int frames = 0;
    std::vector<std::string> heard;
};

// Climbs to the topmost ancestor, which is the scene the node is drawn in. The result is null if
// that ancestor is no scene, as for a detached node. The node itself must not be null.
engine::Scene* sceneOf(engine::Node* node) {
    while (node->getParent() != nullptr) {
        node = node->getParent();
    }
    return dynamic_cast<engine::Scene*>(node);
}

using ScreenOverlaysTest = PlatformFixture;

TEST_F(ScreenOverlaysTest, AnOverlayStaysOnTopOfEveryScreenThatRunsAndKeepsItsSchedules) {
    // The reference held here keeps the overlay alive after its removal, so its parent can still
    // be asked for at the end.
    engine::RefPtr<CountingOverlay> overlay(CountingOverlay::create());
    overlays.show(overlay.get(), 5, false);
    driver.step(3);
    EXPECT_EQ(sceneOf(overlay.get()), scene);
    const int before = overlay->frames;
    EXPECT_GT(before, 0);

    engine::Director& director = engine::Director::getInstance();
    engine::Scene* pushed = engine::Scene::create();
    director.pushScene(pushed);
    driver.step(2);
    EXPECT_EQ(sceneOf(overlay.get()), pushed);
    engine::Scene* replacing = engine::Scene::create();
    // This replaces the pushed scene only. The fixture's scene stays below it on the stack, and
    // the pop that follows returns to it.
    director.replaceScene(replacing);
    driver.step(2);
    EXPECT_EQ(sceneOf(overlay.get()), replacing) << "the replaced screen was cleaned up without it";
    director.popScene();
    driver.step(2);
    EXPECT_EQ(sceneOf(overlay.get()), scene);
    // Six steps were run since the count was taken, and at least five must have been counted. A
    // schedule that stopped at any of the changes of scene would fall short.
    EXPECT_GT(overlay->frames, before + 4) << "its schedule outlived the screens it left";

    overlays.remove(overlay.get());
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_FALSE(overlays.isShown(overlay.get()));
}

TEST_F(ScreenOverlaysTest, AModalOverlayAloneHearsTouchesAndKeysUntilItIsRemoved) {
    engine::RefPtr<CountingOverlay> banner(CountingOverlay::create());
    overlays.show(banner.get(), 1, false);
    driver.tap({320, 480});
    EXPECT_EQ(banner->heard, std::vector<std::string>{"touch"}) << "drawn above, heard first";
    EXPECT_TRUE(screen->heard.empty());
    driver.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(screen->heard, std::vector<std::string>{"back"}) << "a banner shares the keys";

    engine::RefPtr<CountingOverlay> modal(CountingOverlay::create());
    overlays.show(modal.get(), 2, true);
    EXPECT_TRUE(overlays.hasModal());
    driver.tap({320, 480});
    driver.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(modal->heard, (std::vector<std::string>{"touch", "back"}));
    // The banner's two entries and the screen's one date from before the modal overlay, so neither
    // heard the tap or the key that followed.
    EXPECT_EQ(banner->heard.size(), 2u);
    EXPECT_EQ(screen->heard.size(), 1u);

    // A change of screen gives the input back to the new screen; the overlay takes it again.
    engine::Director::getInstance().pushScene(engine::Scene::create());
    driver.step();
    driver.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(modal->heard.size(), 3u);

    overlays.remove(modal.get());
    engine::Director::getInstance().popScene();
    driver.step();
    driver.pressKey(engine::KeyCode::Back);
    // With the modal overlay gone and its own scene running again, the screen hears this second
    // key; the two pressed in between never reached it.
    EXPECT_EQ(screen->heard, (std::vector<std::string>{"back", "back"}));
}

} // namespace
