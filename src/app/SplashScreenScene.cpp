/*
 * Shows the logo and the loading text, then gives way to LoadingScene. init only builds the
 * picture and keeps the services; onSceneActivated asks for updates, and the first update creates
 * the loading screen. That creation does all the loading before it returns, so the splash stays in
 * place until replaceScene is reached.
 */
#include "app/SplashScreenScene.h"

#include "app/LoadingScene.h"
#include "common/Translation.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "scenes/MenuScreen.h"

#include <algorithm>

engine::Scene* SplashScreenScene::createScene(const ConfigPlatform& services) {
    return createSceneWith(create(services));
}

SplashScreenScene* SplashScreenScene::create(const ConfigPlatform& services) {
    return engine::create<SplashScreenScene>(services);
}

// With 400 visible, a logo 600 wide gets 360 / 600 = 0.6, while one 300 wide would get 1.2 and is
// held at 1. A width of zero gives 1 instead of a division by zero.
float SplashScreenScene::logoScale(float visibleWidth, float logoWidth) {
    return logoWidth > 0 ? std::min(0.9f * visibleWidth / logoWidth, 1.0f) : 1.0f;
}

bool SplashScreenScene::init(const ConfigPlatform& given) {
    if (!ColorLayer::init(engine::Color4B(255, 255, 255, 255))) {
        return false;
    }
    // Kept because the loading screen that needs them is not made until update runs.
    services = given;
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    setAnchorPoint({0, 0});
    setPosition(engine::Director::getInstance().getVisibleOrigin());

    logo = engine::Sprite::createWithFile("marrowbay.png");
    logo->setAnchorPoint({0.5f, 0.5f});
    logo->setPosition(visible.width / 2, visible.height / 2);
    // Needs the sprite's content size, so it comes after the picture is loaded.
    logo->setScale(logoScale(visible.width, logo->getContentSize().width));
    addChild(logo);

    loadingLabel = engine::Label::create("medias/fonts/main-36.fnt", tr("Loading..."),
                                         engine::TextAlignment::Center);
    loadingLabel->setDimensions(visible.width, visible.height);
    loadingLabel->setPosition(visible.width / 2, 50);
    loadingLabel->setColor(engine::Color3B::black());
    loadingLabel->setAlignment(engine::TextAlignment::Center, engine::VerticalAlignment::Center);
    // A long translation is made smaller to fit the box set above.
    loadingLabel->setOverflow(engine::TextOverflow::ShrinkToFit);
    addChild(loadingLabel, 0);
    return true;
}

// Updates are asked for here and not in init, which runs before the scene is shown.
void SplashScreenScene::onSceneActivated() {
    ColorLayer::onSceneActivated();
    // Asked for while the frame that shows the splash runs, the first update comes a frame
    // later: the splash is on the screen while the loading work holds that frame up.
    scheduleUpdate();
}

void SplashScreenScene::update(float) {
    engine::Director::getInstance().replaceScene(LoadingScene::createScene(services));
}
