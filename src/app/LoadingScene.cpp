/*
 * Does the start-up's blocking work inside init, before the scene is even returned to the caller.
 * The services start first, then the sprite sheets and sounds load, and the scheduled update swaps
 * in the main menu. A service whose pointer is null in ConfigPlatform is skipped.
 */
#include "app/LoadingScene.h"

#include "audio/MusicSoundManager.h"
#include "audio/SoundManager.h"
#include "common/Translation.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/media/SpriteFrameCache.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuScreen.h"

engine::Scene* LoadingScene::createScene(const ConfigPlatform& services) {
    return createSceneWith(create(services));
}

LoadingScene* LoadingScene::create(const ConfigPlatform& services) {
    return engine::create<LoadingScene>(services);
}

// A false result comes before any service has started or any file has loaded.
bool LoadingScene::init(const ConfigPlatform& services) {
    if (!Layer::init()) {
        return false;
    }
    startServices(services);
    setAnchorPoint({0, 0});
    setPosition(engine::Director::getInstance().getVisibleOrigin());
    for (const char* sheet : spriteSheets) {
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
    }
    SoundManager::getSingletonPtr()->preload(SoundManager::clickSound);
    // The first use of this singleton also builds its instrument list, whose names are translated
    // at that moment.
    MusicSoundManager::getSingletonPtr()->preload();
    scheduleUpdate();
    return true;
}

// Static, since it works on the given services alone and touches nothing of the layer.
void LoadingScene::startServices(const ConfigPlatform& services) {
    if (AdvertisingLayer* ads = services.advertising) {
        // The first video network caches nothing by itself: the game asks for every cache.
        for (auto network :
             {AdvertisingLayer::Network::AdMob, AdvertisingLayer::Network::Chartboost,
              AdvertisingLayer::Network::AdColony}) {
            ads->start(network);
        }
    }
    if (services.analytics != nullptr) {
        services.analytics->start();
    }
    if (services.social != nullptr) {
        services.social->start();
    }
    if (RatingPrompt* rating = services.rating) {
        // The texts go in before start, so the prompt already has them, in the player's language,
        // when it begins.
        rating->setTexts({tr("FREE ZORBs!"), tr("Rate this app to support us and win FREE ZORBs!"),
                          tr("No thanks."), tr("Rate NOW!"), tr("Maybe later...")});
        rating->start();
    }
}

// The elapsed time does not matter: the loading was finished in init, so the first update can
// leave at once.
void LoadingScene::update(float) {
    engine::Director::getInstance().replaceScene(MainMenuScene::createScene());
}
