#include "common/Translation.h"
#include "services/ConfigManager.h"

#include <cstdio>

namespace {
constexpr const char* screenshotFile = "quillora.png";
constexpr const char* storePage = "https://www.marrowbay.com/quillora";
constexpr const char* promotionalPicture = "https://www.marrowbay.com/quillora/challenge.png";
constexpr int shareReward = 20;
constexpr int ratingReward = 10;
} // namespace

void ConfigManager::shareOnFacebook(FacebookShare kind) {
    SocialLayer* social = platform.social;
    if (social == nullptr) {
        return;
    }
    pendingShare = kind;
    if (!social->isLoggedIn()) {
        // The share goes on when the login succeeds.
        social->login();
        return;
    }
    if (kind == ShareChallenge) {
        social->shareLink(storePage, tr("Play Quillora for FREE!"),
                          tr("Do you accept the challenge?"), promotionalPicture);
    } else if (kind == ShareScreenshot) {
        shareScreenshot();
    }
}

void ConfigManager::shareScreenshot() {
    if (platform.screenCapture == nullptr) {
        return;
    }
    const std::string path = writableFile(screenshotFile);
    std::remove(path.c_str());
    platform.screenCapture->captureScreen(path, [this, path](bool captured) {
        if (captured && platform.social != nullptr && platform.social->isLoggedIn()) {
            platform.social->sharePhoto("Quillora!", path);
        }
    });
}

void ConfigManager::loginFinished(bool success) {
    if (success && pendingShare != NoShare) {
        shareOnFacebook(pendingShare);
    }
}

void ConfigManager::shareFinished(ShareResult result) {
    const FacebookShare finished = pendingShare;
    pendingShare = NoShare;
    // The challenge share pays once; a screenshot share never does.
    if (result == ShareResult::Succeeded && finished == ShareChallenge &&
        !progress.challengeShared) {
        progress.challengeShared = true;
        addHints(shareReward);
    }
}

void ConfigManager::playerChoseToRate() {
    progress.appRated = true;
    save();
    addHints(ratingReward);
}

void ConfigManager::reportSignificantEvent() {
    if (platform.rating != nullptr) {
        platform.rating->reportSignificantEvent();
    }
}

bool ConfigManager::isOfferAvailable(StoreOffer offer) const {
    switch (offer) {
    case RewardedVideoOffer:
        return isRewardAvailable(StoreHintReward);
    case FacebookShareOffer:
        return !progress.challengeShared;
    default:
        return false;
    }
}

void ConfigManager::takeOffer(StoreOffer offer) {
    switch (offer) {
    case RewardedVideoOffer:
        showRewardedAd(StoreHintReward);
        logEvent("Purchase", "StoreHintReward", "", 1);
        break;
    case FacebookShareOffer:
        shareOnFacebook(ShareChallenge);
        logEvent("Purchase", "StoreFacebook", "", 1);
        break;
    default:
        break;
    }
}

std::string ConfigManager::getOfferLabel(StoreOffer offer) const {
    return offer == RewardedVideoOffer || offer == FacebookShareOffer ? tr("FREE") : std::string();
}

void ConfigManager::logScreen(const std::string& name) {
    if (platform.analytics != nullptr) {
        platform.analytics->sendScreen(name);
        platform.analytics->dispatch();
    }
}

void ConfigManager::logEvent(const std::string& category, const std::string& action,
                             const std::string& label, int value) {
    if (platform.analytics != nullptr) {
        platform.analytics->sendEvent(category, action, label, value);
        platform.analytics->dispatch();
    }
}
