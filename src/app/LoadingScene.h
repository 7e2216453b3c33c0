#pragma once

#include "engine/core/Layer.h"
#include "services/ConfigPlatform.h"

namespace engine {
class Scene;
}

// The invisible screen that does the start-up's work the moment it is made: it starts the
// service layers, gives the rating prompt its texts, and loads the sprite sheets and every
// sound, so that no later screen waits for a file. On its first frame it hands over to the
// main menu.
class LoadingScene : public engine::Layer {
public:
    static constexpr const char* spriteSheets[] = {"medias/spritesheets/gui.plist",
                                                   "medias/spritesheets/entities.plist",
                                                   "medias/spritesheets/background.plist"};

    static engine::Scene* createScene(const ConfigPlatform& services);
    static LoadingScene* create(const ConfigPlatform& services);
    using engine::Layer::init;
    bool init(const ConfigPlatform& services);

    void update(float dt) override;

private:
    static void startServices(const ConfigPlatform& services);
};
