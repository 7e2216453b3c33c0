/*
 * Handles two free store offers, a rewarded video and a Facebook share: whether each can be taken,
 * what taking it starts, and its label. Another offer is unavailable, does nothing and has an
 * empty label.
 */
#include "common/Translation.h"
#include "services/ConfigManager.h"

bool ConfigManager::isOfferAvailable(StoreOffer offer) const {
    switch (offer) {
    case RewardedVideoOffer:
        return isRewardAvailable(StoreHintReward);
    case FacebookShareOffer:
        // The challenge pays once: shareFinished ends this offer by setting challengeShared.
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
