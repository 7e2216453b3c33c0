#pragma once

#include "engine/core/Layer.h"

#include <functional>

namespace engine {
class Button;
class Label;
class RadialProgress;
} // namespace engine

struct HousePlacement;

// A full-screen house advertisement over the game: the game's logo and one line about the
// advertised mode on the game's animated backdrop, with a countdown and a close button in the
// top-right corner. An interstitial can be closed once its countdown has run out; a rewarded video
// shows its progress in a ring and can be closed at any time, but pays only when watched to the
// end. The advertising layer drives the countdown and removes the screen when it is closed.
class HouseAdScreen : public engine::Layer {
public:
    static constexpr float interstitialSeconds = 5;
    static constexpr float videoSeconds = 15;

    // reward: the ZORBs that a rewarded video announces; battles: whether it advertises battle
    // mode rather than the puzzle packs.
    static HouseAdScreen* create(const HousePlacement& placement, int reward, bool battles);
    using engine::Layer::init;
    bool init(const HousePlacement& placement, int reward, bool battles);

    // The video was watched to the end.
    std::function<void()> onWatched;
    // The player closed the screen; whether the video had been watched to the end.
    std::function<void(bool watched)> onClosed;

    void advance(float dt);
    bool isVideo() const { return video; }
    bool isWatched() const { return watched; }
    bool canBeClosed() const { return video || watched; }
    // What the close button does when released (or the back key on a screen that can close).
    void close();

    float getSecondsLeft() const { return secondsLeft; }
    engine::Button* getCloseButton() const { return closeButton; }
    engine::Label* getPromotionLabel() const { return promotionLabel; }
    engine::Label* getCountdownLabel() const { return countdownLabel; }
    engine::RadialProgress* getCountdownRing() const { return countdownRing; }

private:
    void showCountdown();

    bool video = false;
    int reward = 0;
    float duration = 0;
    float secondsLeft = 0;
    bool watched = false;
    bool closed = false;
    engine::Button* closeButton = nullptr;
    engine::Label* promotionLabel = nullptr;
    engine::Label* countdownLabel = nullptr;
    engine::RadialProgress* countdownRing = nullptr;
};
