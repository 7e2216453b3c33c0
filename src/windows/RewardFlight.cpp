/*
 * Coins and chime are separate schedules that share only rewardInterval: the coins run as actions
 * on the screen, the notes as a timer on the window. Both count from the moment of the call, so
 * they keep step only when started together with the same rewardCount.
 */
#include "windows/RewardFlight.h"

#include "audio/SoundManager.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EaseActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/media/nodes/Sprite.h"

#include <array>

namespace {

// One coin lands every this many seconds, each on a note of the chime.
constexpr float rewardInterval = 0.3f;
// How long a coin flies once it has appeared.
constexpr float flightTime = 0.7f;
constexpr std::array<const char*, 3> chimeNotes = {
    "medias/sounds/glass_c4.ogg", "medias/sounds/glass_e4.ogg", "medias/sounds/glass_a5.ogg"};

} // namespace

void launchRewardFlight(engine::Node* screen, int rewardCount) {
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
        // Coin i waits 0.3 * (i + 1) seconds, unseen because its opacity is 0. The first appears
        // at 0.3 s, reaches the corner at 1.0 s, fades out and removes itself at 1.2 s.
        const float delay = rewardInterval * static_cast<float>(i + 1);
        icon->runAction(engine::Sequence::create({
            engine::DelayTime::create(delay),
            engine::Spawn::create({
                engine::FadeIn::create(0.3f),
                engine::EaseIn::create(engine::ScaleTo::create(flightTime, 0.5f), 0.5f),
                engine::RotateBy::create(flightTime, 360),
                engine::MoveTo::create(flightTime, corner),
            }),
            engine::FadeOut::create(0.2f),
            engine::RemoveSelf::create(),
        }));
    }
}

// Repeats the timing of launchRewardFlight(), so the two must change together. Coins still waiting
// to appear count as flying, while those fading in the corner do not: of three coins, landing at
// 1.0, 1.3 and 1.6 s, two remain at 1.1 s.
int rewardCoinsInFlight(int rewardCount, float seconds) {
    int flying = 0;
    for (int i = 0; i < rewardCount; ++i) {
        flying += seconds < rewardInterval * static_cast<float>(i + 1) + flightTime ? 1 : 0;
    }
    return flying;
}

void scheduleRewardChime(engine::Node& window, const std::string& key, int rewardCount,
                         std::function<void()> playSound) {
    // The timer takes the number of repeats after the first call, hence the minus one. Without the
    // guard a count of 0 would turn into a huge unsigned repeat count.
    if (rewardCount >= 1) {
        window.schedule([playSound = std::move(playSound)](float) { playSound(); }, rewardInterval,
                        static_cast<unsigned>(rewardCount - 1), 0, key);
    }
}

void playRewardChimeNote(int note) {
    if (note >= 0 && note < static_cast<int>(chimeNotes.size())) {
        SoundManager::getSingletonPtr()->play(chimeNotes[static_cast<std::size_t>(note)]);
    }
}
