#include "windows/BattleEndWindow.h"

#include "audio/SoundManager.h"
#include "common/Translation.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EaseActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "views/BoardAnimations.h"

#include <array>
#include <cstdio>

namespace {

const std::string chimeKey = "BattleEndSoundSelector";
// The chime rises over three notes; later ZORBs land in silence.
constexpr std::array<const char*, 3> chimeNotes = {
    "medias/sounds/glass_c4.ogg", "medias/sounds/glass_e4.ogg", "medias/sounds/glass_a5.ogg"};
// One ZORB lands every this many seconds, each on a note of the chime.
constexpr float rewardInterval = 0.3f;

} // namespace

BattleEndWindow* BattleEndWindow::create() {
    return engine::create<BattleEndWindow>();
}

bool BattleEndWindow::init() {
    if (!Window::init()) {
        return false;
    }
    setSize({440, 345});
    setTitleVisible(false);

    messageLabel = engine::Label::create("medias/fonts/main-36.fnt", "");
    messageLabel->setFontSize(36);
    messageLabel->setColor(engine::Color3B::white());
    messageLabel->setAlignment(engine::TextAlignment::Center, engine::VerticalAlignment::Center);
    messageLabel->setOverflow(engine::TextOverflow::ShrinkToFit);
    getFrameSprite()->addChild(messageLabel);

    replayButton = makeButton(0, "icon_replay.png");
    replayButton->setScale(0.9f);
    backButton = makeButton(1, "back_button.png");

    trophy = engine::Sprite::create("trophy.png");
    getFrameSprite()->addChild(trophy);

    updateGUI();
    return true;
}

engine::Button* BattleEndWindow::makeButton(int tag, const char* picture) {
    engine::Button* button = engine::Button::create(picture, picture);
    button->setTag(tag);
    button->setNineSliceEnabled(false);
    button->setZoomScale(0.05f);
    button->setPressedActionEnabled(true);
    listenToButton(button);
    getFrameSprite()->addChild(button);
    return button;
}

void BattleEndWindow::updateGUI() {
    Window::updateGUI();
    // The base initialisation lays the window out before the widgets exist.
    if (trophy == nullptr) {
        return;
    }
    const engine::Rect& content = getContentRect();
    const float cx = content.origin.x;
    const float cy = content.origin.y;
    const float cw = content.size.width;
    const float ch = content.size.height;
    messageLabel->setFontSize(36);
    messageLabel->setPosition(cx + cw / 2, cy + ch - 31);
    messageLabel->setDimensions(cw - 30, 62);
    backButton->setPosition(cx + 40, cy + 33);
    replayButton->setPosition(cx + cw - 33, cy + 33);
    trophy->setPosition(cx + cw / 2, cy + ch / 2 - 20);
}

void BattleEndWindow::display(int winner, int rewardCount) {
    char text[64];
    std::snprintf(text, sizeof text, tr("Player %d won!").c_str(), winner + 1);
    messageLabel->setString(text);
    const engine::Color3B color = playerColor(winner);
    messageLabel->runAction(engine::TintTo::create(0.5f, color));
    trophy->runAction(engine::TintTo::create(0.5f, color));

    launchRewardIcons(rewardCount);

    chimeCount = 0;
    unschedule(chimeKey);
    if (rewardCount >= 1) {
        schedule([this](float) { playSound(); }, rewardInterval,
                 static_cast<unsigned>(rewardCount - 1), 0, chimeKey);
    }
}

void BattleEndWindow::launchRewardIcons(int rewardCount) {
    // The icons belong to the screen, so they finish their flight if the window closes first.
    engine::Node* screen = getParent();
    if (screen == nullptr) {
        return;
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const engine::Vec2 corner(visible.width - 36, visible.height - 36);
    for (int i = 0; i < rewardCount; ++i) {
        engine::Sprite* icon = engine::Sprite::create("icon_zorb_big.png");
        icon->setPosition(visible.width / 2, visible.height / 2);
        icon->setScale(3);
        icon->setOpacity(0);
        screen->addChild(icon, 999999);
        const float delay = rewardInterval + rewardInterval * static_cast<float>(i);
        icon->runAction(engine::Sequence::create({
            engine::DelayTime::create(delay),
            engine::Spawn::create({
                engine::FadeIn::create(0.3f),
                engine::EaseIn::create(engine::ScaleTo::create(0.7f, 0.5f), 0.5f),
                engine::RotateBy::create(0.7f, 360),
                engine::MoveTo::create(0.7f, corner),
            }),
            engine::FadeOut::create(0.2f),
            engine::RemoveSelf::create(),
        }));
    }
}

void BattleEndWindow::playSound() {
    const int note = chimeCount++;
    if (note < static_cast<int>(chimeNotes.size())) {
        SoundManager::getSingletonPtr()->play(chimeNotes[static_cast<std::size_t>(note)]);
    }
}
