/*
 * Builds a full-screen advertisement for one placement and runs its countdown. init chooses
 * between the video and the interstitial form and lays out the ring, the labels and the close
 * button. The owner then passes elapsed time to advance, which ends the countdown, and close hands
 * the outcome to onClosed. Once set, the watched and closed flags stay set, so neither outcome is
 * reported twice. The screen does not take itself off; that is left to the onClosed handler.
 */
#include "platform/HouseAdScreen.h"

#include "audio/SoundManager.h"
#include "common/Translation.h"
#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/RefPtr.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/RadialProgress.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "platform/HousePlacements.h"
#include "scenes/BackgroundLayer.h"
#include "windows/GameLabels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The text shrinks to stay inside the box, so a longer translation does not run over its
// neighbours.
engine::Label* whiteLabel(const std::string& text, float fontSize, engine::Size box) {
    engine::Label* label =
        createGameLabel(text, fontSize, engine::Color3B::white(), engine::TextAlignment::Center,
                        engine::TextOverflow::ShrinkToFit);
    label->setDimensions(box.width, box.height);
    return label;
}

} // namespace

HouseAdScreen* HouseAdScreen::create(const HousePlacement& placement, int reward, bool battles) {
    return engine::create<HouseAdScreen>(placement, reward, battles);
}

bool HouseAdScreen::init(const HousePlacement& placement, int rewardAmount, bool battles) {
    if (!Layer::init()) {
        return false;
    }
    video = placement.kind == HouseAdKind::RewardedVideo;
    reward = rewardAmount;
    // duration keeps the starting value, 15 for a video or 5 for an interstitial, as the base for
    // the ring's share.
    duration = secondsLeft = video ? videoSeconds : interstitialSeconds;
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float w = visible.width;
    const float h = visible.height;

    addChild(BackgroundLayer::create());

    engine::Sprite* logo = engine::Sprite::create("logo.png");
    logo->setPosition(63, h - 110);
    addChild(logo);

    promotionLabel = whiteLabel(promotionText(battles), 44, {w - 80, 220});
    promotionLabel->setPosition(w / 2, h / 2 - 40);
    addChild(promotionLabel);

    const engine::Vec2 corner(w - 40, h - 40);
    // A video has its ring below the middle and its close button in the corner from the start. An
    // interstitial's ring sits in the corner itself, where the button replaces it when the
    // countdown ends.
    if (video) {
        countdownRing = engine::RadialProgress::create("main_progress.png");
        countdownRing->setPosition(w / 2, h / 2 - 260);
        countdownLabel = whiteLabel("", 40, {110, 60});
        char line[128];
        // The reward goes in twice: here to choose the singular or plural wording, and below to
        // fill in the number, so 5 gives "Watch to the end to win 5 ZORBs!" in English.
        const std::string offerText = trCount("Watch to the end to win %d ZORB!",
                                              "Watch to the end to win %d ZORBs!", reward);
        std::snprintf(line, sizeof line, offerText.c_str(), reward);
        engine::Label* offer = whiteLabel(line, 30, {w - 80, 80});
        offer->setPosition(w / 2, h / 2 - 380);
        addChild(offer);
    } else {
        countdownRing = engine::RadialProgress::create("icon_progress.png");
        countdownRing->setPosition(corner);
        countdownLabel = whiteLabel("", 28, {44, 36});
    }
    addChild(countdownRing);
    countdownLabel->setPosition(countdownRing->getPosition());
    addChild(countdownLabel);
    // Fills in the first number and ring position; it uses both the ring and its label, so they
    // must exist by now.
    showCountdown();

    closeButton = engine::Button::create("close_button.png");
    closeButton->setPosition(corner);
    closeButton->setVisible(video);
    closeButton->addTouchEventListener([this](engine::Button*, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Began) {
            SoundManager::getSingletonPtr()->play(SoundManager::clickSound);
        } else if (phase == engine::TouchPhase::Ended) {
            close();
        }
    });
    addChild(closeButton, 1);

    // The game beneath hears nothing while the advertisement covers it.
    auto* touches = engine::TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](const engine::Touch&) { return true; };
    addEventListener(touches);
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back && canBeClosed()) {
            close();
        }
    };
    addEventListener(keys);
    return true;
}

void HouseAdScreen::advance(float dt) {
    if (watched || closed) {
        return;
    }
    // Held at zero when a frame overshoots: with 0.2 seconds left and a step of 0.5 the result is
    // 0, not -0.3.
    secondsLeft = std::max(0.0f, secondsLeft - dt);
    // Set before showCountdown, which reads it to switch a video's label from seconds to the
    // reward.
    watched = secondsLeft <= 0;
    showCountdown();
    if (!watched) {
        return;
    }
    // Reached once per screen, since watched turns later calls away at the top. A video reports
    // its reward here, at the end of the countdown, and not when it is closed.
    if (video) {
        if (onWatched) {
            onWatched();
        }
    } else {
        countdownRing->setVisible(false);
        countdownLabel->setVisible(false);
        closeButton->setVisible(true);
    }
}

void HouseAdScreen::close() {
    // A second release does nothing, and neither does a call during an interstitial's countdown.
    if (closed || !canBeClosed()) {
        return;
    }
    closed = true;
    if (onClosed) {
        // The handler takes the screen off: keep it until the call returns.
        const engine::RefPtr<HouseAdScreen> keep(this);
        // False only for a video closed early; an interstitial cannot get here before its
        // countdown has ended.
        onClosed(watched);
    }
}

void HouseAdScreen::showCountdown() {
    // The share of the time that has passed: with 6 of 15 seconds left it is 0.6. A zero duration
    // counts as finished, which avoids dividing by zero.
    const float elapsed = duration > 0 ? (duration - secondsLeft) / duration : 1;
    // A video's ring fills while an interstitial's empties: at a share of 0.6 they show 60 and 40
    // percent.
    countdownRing->setPercentage(video ? 100 * elapsed : 100 * (1 - elapsed));
    char text[32];
    if (video && watched) {
        std::snprintf(text, sizeof text, "+%d@", reward);
    } else {
        // Rounded up, so 4.2 seconds reads as 5 and 0 appears only when the time has run out.
        std::snprintf(text, sizeof text, "%d", static_cast<int>(std::ceil(secondsLeft)));
    }
    countdownLabel->setString(text);
}
