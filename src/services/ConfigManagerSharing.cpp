#include "common/Translation.h"
#include "services/ConfigManager.h"

#include <cstdio>

namespace {
constexpr const char* screenshotFile = "quillora.png";
// The maker's pages under a reserved domain name until the game has a store page of its own: a
// reserved name can never lead players to someone else's site.
constexpr const char* storePage = "https://marrowbay.example/quillora";
constexpr const char* promotionalPicture = "https://marrowbay.example/quillora/challenge.png";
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
