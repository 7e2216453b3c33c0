#pragma once

#include "engine/media/nodes/ColorLayer.h"
#include "services/ConfigPlatform.h"

namespace engine {
class Label;
class Scene;
class Sprite;
} // namespace engine

// The first screen: the maker's logo on white with "Loading...", shown while the loading
// screen does its work. It is drawn once, then replaces itself with the loading screen, whose
// making blocks that frame.
class SplashScreenScene : public engine::ColorLayer {
public:
    // services: what the loading screen starts.
    static engine::Scene* createScene(const ConfigPlatform& services);
    static SplashScreenScene* create(const ConfigPlatform& services);
    using engine::ColorLayer::init;
    bool init(const ConfigPlatform& services);

    // The logo's scale: at most 90 % of the visible width, never enlarged.
    static float logoScale(float visibleWidth, float logoWidth);

    void onSceneActivated() override;
    void update(float dt) override;

    engine::Sprite* getLogo() const { return logo; }
    engine::Label* getLoadingLabel() const { return loadingLabel; }

private:
    ConfigPlatform services;
    engine::Sprite* logo = nullptr;
    engine::Label* loadingLabel = nullptr;
};
