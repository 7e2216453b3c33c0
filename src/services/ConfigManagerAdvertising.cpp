/*
 * Decides when banners, interstitials and rewarded videos appear, from the player's play counts
 * and the time since the last interstitial. A banner request is remembered in bannerType, so one
 * that is not loaded yet is shown when bannerReceived reports it. Interstitials try Chartboost,
 * then AdColony, then AdMob; rewarded videos use the first two. The hints for a rewarded video
 * come through the networks' callbacks, not from showRewardedAd. disableAds stops new banner
 * requests and interstitials, while rewarded videos stay on offer.
 */
#include "services/ConfigManager.h"

namespace {
using Network = AdvertisingLayer::Network;

constexpr std::int64_t interstitialPacingSeconds = 120;
// Compared with puzzlePlayed, which finishedPuzzle raises for wins and losses alike; the
// interstitial limit for puzzles is compared with puzzleWonCount, which rises on wins only.
constexpr int puzzleBannerAttempts = 20;
constexpr int battleBannerBattles = 10;
constexpr int puzzleInterstitialWins = 30;
constexpr int battleInterstitialBattles = 5;

const char* bannerPlacement(ConfigManager::BannerType type) {
    switch (type) {
    case ConfigManager::PuzzleBanner:
        return "PuzzleBanner";
    case ConfigManager::BattleBanner:
        return "BattleBanner";
    default:
        return nullptr;
    }
}

const char* rewardPlacement(ConfigManager::RewardType type) {
    switch (type) {
    case ConfigManager::InGameHintReward:
        return "InGameHintReward";
    case ConfigManager::StoreHintReward:
        return "StoreHintReward";
    default:
        return nullptr;
    }
}
} // namespace

bool ConfigManager::areAdsEnabled() const {
    return progress.adsEnabled;
}

void ConfigManager::disableAds() {
    progress.adsEnabled = false;
    save();
}

bool ConfigManager::setBannerAd(BannerType type) {
    if (!progress.adsEnabled) {
        return false;
    }
    // Cleared before the checks below, so a request that fails them leaves no banner wanted:
    // getBannerHeight then gives 0 and a late bannerReceived shows nothing.
    bannerType = NoBanner;
    AdvertisingLayer* ads = platform.advertising;
    if (type == NoBanner) {
        if (ads != nullptr) {
            ads->hide(Network::AdMob, "PuzzleBanner");
            ads->hide(Network::AdMob, "BattleBanner");
        }
        return false;
    }
    // Each type has its own count: after 19 finished puzzles a PuzzleBanner is still refused, and
    // at 20 it passes, however few battles were fought.
    const bool playedEnough =
        (type == PuzzleBanner && progress.puzzlePlayed >= puzzleBannerAttempts) ||
        (type == BattleBanner && progress.battleCount >= battleBannerBattles);
    if (!playedEnough) {
        return false;
    }
    // Set before the layer is asked, because bannerReceived shows only the placement that matches
    // it. A false return can therefore mean a banner that is still being loaded.
    bannerType = type;
    if (ads == nullptr) {
        return false;
    }
    const char* placement = bannerPlacement(type);
    const bool available = ads->isAvailable(Network::AdMob, placement);
    if (available) {
        ads->show(Network::AdMob, placement);
    } else {
        ads->cache(Network::AdMob, placement);
    }
    return available;
}

float ConfigManager::getBannerHeight() const {
    if (bannerType == NoBanner || platform.advertising == nullptr) {
        return 0.0f;
    }
    return platform.advertising->getBannerHeight();
}

bool ConfigManager::showInterstitial(InterstitialType type) {
    if (!progress.adsEnabled) {
        return false;
    }
    // The wait runs from the last resetAdTimer call: an interstitial asked for after 119 seconds
    // is refused, one after 120 passes.
    if ((clock.nowNanoseconds() - adTimerStart) / 1'000'000'000 < interstitialPacingSeconds) {
        return false;
    }
    const char* placement = nullptr;
    // A type whose count is too low leaves placement null and nothing is shown: a count of 4
    // battles gives none, 5 may.
    if (type == BattleEnded && progress.battleCount >= battleInterstitialBattles) {
        placement = "BattleEnded";
    } else if (type == PuzzleSolved && progress.puzzleWonCount >= puzzleInterstitialWins) {
        placement = "PuzzleSolved";
    }
    AdvertisingLayer* ads = platform.advertising;
    if (placement == nullptr || ads == nullptr) {
        return false;
    }
    if (ads->isAvailable(Network::Chartboost, placement)) {
        ads->show(Network::Chartboost, placement);
        // Only an interstitial that was shown restarts the wait, so a call that finds nothing
        // loaded can be repeated at once.
        resetAdTimer();
        return true;
    }
    ads->cache(Network::Chartboost, placement);
    if (ads->isAvailable(Network::AdColony, placement)) {
        ads->show(Network::AdColony, placement);
        resetAdTimer();
        return true;
    }
    // The banner network's interstitials are the last resort.
    if (ads->isAvailable(Network::AdMob, placement)) {
        ads->show(Network::AdMob, placement);
        resetAdTimer();
        return true;
    }
    ads->cache(Network::AdMob, placement);
    return false;
}

void ConfigManager::resetAdTimer() {
    adTimerStart = clock.nowNanoseconds();
}

void ConfigManager::updateChartboostCache(float) {
    AdvertisingLayer* ads = platform.advertising;
    if (ads == nullptr) {
        return;
    }
    for (const char* placement :
         {"InGameHintReward", "StoreHintReward", "PuzzleSolved", "BattleEnded"}) {
        if (!ads->isAvailable(Network::Chartboost, placement)) {
            ads->cache(Network::Chartboost, placement);
        }
    }
}

bool ConfigManager::isRewardAvailable(RewardType type) const {
    const char* placement = rewardPlacement(type);
    AdvertisingLayer* ads = platform.advertising;
    return placement != nullptr && ads != nullptr &&
           (ads->isAvailable(Network::Chartboost, placement) ||
            ads->isAvailable(Network::AdColony, placement));
}

bool ConfigManager::showRewardedAd(RewardType type) {
    const char* placement = rewardPlacement(type);
    AdvertisingLayer* ads = platform.advertising;
    if (placement == nullptr || ads == nullptr) {
        return false;
    }
    if (ads->isAvailable(Network::Chartboost, placement)) {
        ads->show(Network::Chartboost, placement);
        // Store videos are logged by takeOffer, under another category.
        if (type == InGameHintReward) {
            logEvent("RewardedAd", "Chartboost", "", 1);
        }
        return true;
    }
    ads->cache(Network::Chartboost, placement);
    if (ads->isAvailable(Network::AdColony, placement)) {
        ads->show(Network::AdColony, placement);
        if (type == InGameHintReward) {
            logEvent("RewardedAd", "AdColony", "", 1);
        }
        return true;
    }
    return false;
}

void ConfigManager::bannerReceived(const std::string& placement) {
    const char* current = bannerPlacement(bannerType);
    // A banner that arrives after the request has changed is ignored; with NoBanner, current is
    // null.
    if (current != nullptr && placement == current && platform.advertising != nullptr) {
        platform.advertising->show(Network::AdMob, placement);
    }
}

void ConfigManager::bannerWillCloseFullScreen(const std::string& placement) {
    if (platform.advertising != nullptr) {
        platform.advertising->cache(Network::AdMob, placement);
    }
    bannerReceived(placement);
}

void ConfigManager::chartboostRewardCompleted(const std::string&, int amount) {
    addHints(amount);
}

void ConfigManager::adColonyRewardReported(const std::string&, int amount, bool success) {
    if (success) {
        addHints(amount);
    }
}
