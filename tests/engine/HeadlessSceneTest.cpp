#include "TestNodes.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EaseActions.h"
#include "engine/core/EventListener.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Layer.h"
#include "engine/core/RecordingRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace engine;
using enginetest::Quad;

// A small screen: a window that scales in, a sliding marker that fades and goes, a light that
// turns for ever, chimes on a schedule, and a button that answers a tap with a tint.
class DemoLayer : public Layer {
public:
    bool init() override {
        Layer::init();
        window = Quad::create({200, 100});
        window->setAnchorPoint({0.5f, 0.5f});
        window->setPosition(320, 480);
        window->setScale(0);
        window->runAction(EaseBackOut::create(ScaleTo::create(0.2f, 1)));
        addChild(window, 10000);

        marker = Quad::create({10, 10});
        marker->runAction(Sequence::create(
            {MoveTo::create(0.5f, {300, 0}), FadeOut::create(0.25f), RemoveSelf::create()}));
        addChild(marker, 1);

        light = Quad::create({50, 50});
        light->runAction(RepeatForever::create(RotateBy::create(0.5f, 360)));
        addChild(light, 0);

        schedule([this](float) { chimeFrames.push_back(frame()); }, 0.3f, 2, 0, "chime");
        scheduleUpdate();

        auto* listener = TouchListener::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](const Touch& touch) {
            return window->getBoundingBox().containsPoint(touch.getLocation());
        };
        listener->onTouchEnded = [this](const Touch&) {
            window->runAction(TintTo::create(0.25f, {255, 0, 0}));
        };
        window->addEventListener(listener);
        return true;
    }

    void update(float dt) override { elapsed += dt; }

    static int frame() { return static_cast<int>(Director::getInstance().getTotalFrames()); }

    Quad* window = nullptr;
    Quad* marker = nullptr;
    Quad* light = nullptr;
    std::vector<int> chimeFrames;
    float elapsed = 0;
};

TEST(HeadlessScene, OneSimulatedSecondAtSixtyFramesASecond) {
    HeadlessDriver driver;
    RecordingRenderer renderer;
    driver.setRenderer(&renderer);
    auto* scene = Scene::create();
    auto* layer = engine::create<DemoLayer>();
    scene->addChild(layer);
    Director::getInstance().runWithScene(scene);

    driver.step(6); // 0.1 s: the window is half way in, past its final size
    EXPECT_GT(layer->window->getScale(), 1);
    driver.step(6);
    EXPECT_EQ(layer->window->getScale(), 1);

    driver.tap({320, 480});
    driver.tap({10, 900}); // outside the window: nobody claims it
    driver.step(48);

    EXPECT_EQ(Director::getInstance().getTotalFrames(), 60u);
    EXPECT_NEAR(layer->elapsed, 1, 1e-4f);
    EXPECT_EQ(layer->window->getColor(), (Color3B{255, 0, 0}));
    EXPECT_EQ(layer->getChildrenCount(), 2u); // the marker has gone
    EXPECT_NEAR(layer->light->getRotation(), 720, 1e-2f);
    EXPECT_EQ(layer->chimeFrames, (std::vector<int>{18, 36, 54}));
    EXPECT_FALSE(layer->isScheduled("chime"));
    // Two quads drawn in the last frame: the light under the window.
    ASSERT_EQ(renderer.getDrawn().size(), 2u);
    EXPECT_EQ(renderer.getDrawn()[1].vertices[0].color, (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(renderer.getFrameCount(), 60);
}

} // namespace
