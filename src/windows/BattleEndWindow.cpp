/*
 * Announces the winner of a battle and plays the reward. buildContent creates empty labels, the
 * buttons and the trophy, updateGUI places them within the content area, and display fills in the
 * result. display needs the content to exist, because it writes to the labels and tints them. It
 * also starts the reward flight and a scheduled chime, whose notes are counted in chimeCount.
 */
#include "windows/BattleEndWindow.h"

#include "common/Translation.h"
#include "engine/core/IntervalActions.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "views/BoardAnimations.h"
#include "windows/GameLabels.h"
#include "windows/RewardFlight.h"

#include <cstdio>

namespace {

const std::string chimeKey = "BattleEndSoundSelector";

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
    return true;
}

void BattleEndWindow::buildContent() {
    messageLabel = createGameLabel("", 36, engine::Color3B::white(), engine::TextAlignment::Center,
                                   engine::TextOverflow::ShrinkToFit);
    getFrameSprite()->addChild(messageLabel);
    strengthLabel = createGameLabel("", 28, engine::Color3B::white(), engine::TextAlignment::Center,
                                    engine::TextOverflow::ShrinkToFit);
    getFrameSprite()->addChild(strengthLabel);

    replayButton = addFrameButton(engine::Button::create("icon_replay.png", "icon_replay.png"), 0);
    replayButton->setScale(0.9f);
    backButton = addFrameButton(engine::Button::create("back_button.png", "back_button.png"), 1);

    trophy = engine::Sprite::create("trophy.png");
    getFrameSprite()->addChild(trophy);
}

void BattleEndWindow::updateGUI() {
    Window::updateGUI();
    const engine::Rect& content = getContentRect();
    const float cx = content.origin.x;
    const float cy = content.origin.y;
    const float cw = content.size.width;
    const float ch = content.size.height;
    messageLabel->setFontSize(36);
    // 31 is half the label's height of 62, so a box centred here reaches the top edge of the
    // content.
    messageLabel->setPosition(cx + cw / 2, cy + ch - 31);
    messageLabel->setDimensions(cw - 30, 62);
    strengthLabel->setPosition(cx + cw / 2, cy + ch - 72);
    strengthLabel->setDimensions(cw - 30, 30);
    backButton->setPosition(cx + 40, cy + 33);
    replayButton->setPosition(cx + cw - 33, cy + 33);
    trophy->setPosition(cx + cw / 2, cy + ch / 2 - 20);
}

// Sets the text alone; the winner's colour comes from display.
void BattleEndWindow::showWinnerStrength(const std::string& strength) {
    strengthLabel->setString(strength);
}

void BattleEndWindow::display(int winner, int rewardCount) {
    char text[64];
    // Seats count from 0, so winner 0 reads "Player 1 won!". A translation must keep the single
    // %d, and text beyond 63 bytes is cut off.
    std::snprintf(text, sizeof text, tr("Player %d won!").c_str(), winner + 1);
    messageLabel->setString(text);
    const engine::Color3B color = playerColor(winner);
    // The tint starts from the colour each item has now, white for freshly made labels, and takes
    // half a second.
    messageLabel->runAction(engine::TintTo::create(0.5f, color));
    strengthLabel->runAction(engine::TintTo::create(0.5f, color));
    trophy->runAction(engine::TintTo::create(0.5f, color));

    // The flight is given the window's parent rather than the window itself.
    launchRewardFlight(getParent(), rewardCount);

    chimeCount = 0;
    // Drops a chime still scheduled under this key, so showing the window again starts from the
    // first note instead of mixing two runs.
    unschedule(chimeKey);
    scheduleRewardChime(*this, chimeKey, rewardCount, [this] { playSound(); });
}

void BattleEndWindow::playSound() {
    // The count goes up after its use, so the notes are numbered 0, 1, 2 and so on from each
    // display.
    playRewardChimeNote(chimeCount++);
}
