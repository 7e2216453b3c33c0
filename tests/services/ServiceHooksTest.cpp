#include "ConfigManagerFixture.h"

#include <fstream>

using Network = AdvertisingLayer::Network;

namespace {
// Each call counts as an attempt, and as a win if won is true. Repeating the same level is enough
// to reach the thresholds, since they count finished puzzles and not different levels.
void finishPuzzles(ConfigManager& config, int count, bool won) {
    for (int i = 0; i < count; ++i) {
        config.finishedPuzzle(0, 0, won);
    }
}
} // namespace

TEST_F(ConfigManagerTest, RegistersWithTheLayersAndTheCacheRefreshForItsLifetime) {
    EXPECT_EQ(ads.listener, config.get());
    EXPECT_EQ(social.listener, config.get());
    EXPECT_EQ(rating.listener, config.get());
    ASSERT_EQ(scheduler.schedules.size(), 1u);
    const auto& refresh = scheduler.schedules.begin()->second;
    EXPECT_EQ(refresh.interval, 10.0f);

    // Three of the four placements are still missing, so the refresh requests those three and
    // leaves out the one that is already available.
    ads.makeAvailable(Network::Chartboost, "StoreHintReward");
    refresh.callback(10.0f);
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"cache Chartboost InGameHintReward",
                                                   "cache Chartboost PuzzleSolved",
                                                   "cache Chartboost BattleEnded"}));

    // Destroying the manager removes its schedule, and the refresh reference above points into
    // that schedule, so it must not be used from here on.
    config.reset();
    EXPECT_EQ(ads.listener, nullptr);
    EXPECT_EQ(social.listener, nullptr);
    EXPECT_EQ(rating.listener, nullptr);
    EXPECT_TRUE(scheduler.schedules.empty());
}

// Lost attempts count too. At 19 the banner is refused without a request to the network; at 20 the
// manager starts asking for it.
TEST_F(ConfigManagerTest, ThePuzzleBannerWaitsForTheTwentiethAttempt) {
    finishPuzzles(*config, 19, false);
    EXPECT_FALSE(config->setBannerAd(ConfigManager::PuzzleBanner));
    EXPECT_EQ(config->getBannerHeight(), 0.0f);
    EXPECT_TRUE(ads.calls.empty());

    finishPuzzles(*config, 1, false);
    // False here means that no banner is ready yet, not that it was refused: the manager has asked
    // for one and already reports its height of 50, before anything is on screen.
    EXPECT_FALSE(config->setBannerAd(ConfigManager::PuzzleBanner));
    EXPECT_EQ(ads.calls, std::vector<std::string>{"cache AdMob PuzzleBanner"});
    EXPECT_EQ(config->getBannerHeight(), 50.0f);

    // The cached banner arrives and shows; a banner of another placement does not.
    ads.listener->bannerReceived("BattleBanner");
    ads.listener->bannerReceived("PuzzleBanner");
    EXPECT_EQ(ads.callsOf("show"), std::vector<std::string>{"show AdMob PuzzleBanner"});

    ads.makeAvailable(Network::AdMob, "PuzzleBanner");
    EXPECT_TRUE(config->setBannerAd(ConfigManager::PuzzleBanner));
    EXPECT_EQ(ads.calls.back(), "show AdMob PuzzleBanner");

    // Asking for no banner hides both placements, whichever was showing. These are the first hide
    // calls of the test, so showing a banner did not hide the other one.
    EXPECT_FALSE(config->setBannerAd(ConfigManager::NoBanner));
    EXPECT_EQ(config->getBannerHeight(), 0.0f);
    EXPECT_EQ(ads.callsOf("hide"),
              (std::vector<std::string>{"hide AdMob PuzzleBanner", "hide AdMob BattleBanner"}));
}

// Won and lost battles both count towards the ten: nine losses are too few, and the win that
// follows completes them.
TEST_F(ConfigManagerTest, TheBattleBannerWaitsForTheTenthBattle) {
    ads.makeAvailable(Network::AdMob, "BattleBanner");
    for (int i = 0; i < 9; ++i) {
        config->increaseBattleCount(false);
    }
    EXPECT_FALSE(config->setBannerAd(ConfigManager::BattleBanner));
    config->increaseBattleCount(true);
    EXPECT_TRUE(config->setBannerAd(ConfigManager::BattleBanner));
    // The value 3 matches no banner. It is refused and also ends the current banner, which is why
    // the height drops to 0 and the banner is requested again below.
    EXPECT_FALSE(config->setBannerAd(static_cast<ConfigManager::BannerType>(3)));
    EXPECT_EQ(config->getBannerHeight(), 0.0f);

    // Closing the banner's full-screen view caches it again and shows it again.
    config->setBannerAd(ConfigManager::BattleBanner);
    ads.calls.clear();
    ads.listener->bannerWillCloseFullScreen("BattleBanner");
    EXPECT_EQ(ads.calls,
              (std::vector<std::string>{"cache AdMob BattleBanner", "show AdMob BattleBanner"}));
}

// Both conditions must hold. With 29 wins even 500 seconds of waiting do not help; with the
// thirtieth the interstitial shows at once.
TEST_F(ConfigManagerTest, InterstitialsComeAtMostOnceEveryTwoMinutesAfterThirtyWins) {
    ads.makeAvailable(Network::Chartboost, "PuzzleSolved");
    finishPuzzles(*config, 29, true);
    clock.advanceSeconds(500);
    EXPECT_FALSE(config->showInterstitial(ConfigManager::PuzzleSolved));

    finishPuzzles(*config, 1, true);
    EXPECT_TRUE(config->showInterstitial(ConfigManager::PuzzleSolved));
    clock.advanceSeconds(60);
    finishPuzzles(*config, 1, true);
    EXPECT_FALSE(config->showInterstitial(ConfigManager::PuzzleSolved));
    // The wait is measured from the last interstitial shown: 60 + 59 = 119 seconds are too few and
    // 120 are enough. Neither another win nor the refused tries in between change that.
    clock.advanceSeconds(59);
    EXPECT_FALSE(config->showInterstitial(ConfigManager::PuzzleSolved));
    clock.advanceSeconds(1);
    EXPECT_TRUE(config->showInterstitial(ConfigManager::PuzzleSolved));
    EXPECT_EQ(ads.callsOf("show").size(), 2u);
    EXPECT_FALSE(config->showInterstitial(ConfigManager::BattleEnded));
    EXPECT_FALSE(config->showInterstitial(static_cast<ConfigManager::InterstitialType>(2)));
}

TEST_F(ConfigManagerTest, ReturningToTheForegroundRestartsTheTwoMinutes) {
    ads.makeAvailable(Network::Chartboost, "BattleEnded");
    for (int i = 0; i < 5; ++i) {
        config->increaseBattleCount(false);
    }
    // The ad is ready and five battles are enough, as the last line of the test shows, so the
    // refusal comes from the timer: the two minutes also run from the start of the manager.
    EXPECT_FALSE(config->showInterstitial(ConfigManager::BattleEnded));
    clock.advanceSeconds(300);
    // The 300 seconds already waited would have allowed an interstitial. The reset discards them,
    // and a full 120 have to pass again.
    config->resetAdTimer();
    clock.advanceSeconds(119);
    EXPECT_FALSE(config->showInterstitial(ConfigManager::BattleEnded));
    clock.advanceSeconds(1);
    EXPECT_TRUE(config->showInterstitial(ConfigManager::BattleEnded));
}

// The order is Chartboost, AdColony, AdMob. A network that has nothing ready is asked to cache the
// placement before the next one is tried, except AdColony, which is passed over without a request.
TEST_F(ConfigManagerTest, InterstitialsFallBackFromNetworkToNetwork) {
    for (int i = 0; i < 5; ++i) {
        config->increaseBattleCount(false);
    }
    clock.advanceSeconds(120);
    EXPECT_FALSE(config->showInterstitial(ConfigManager::BattleEnded));
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"cache Chartboost BattleEnded",
                                                   "cache AdMob BattleEnded"}));

    // Nothing was shown, so the timer still runs: the next one may come at once.
    ads.calls.clear();
    ads.makeAvailable(Network::AdMob, "BattleEnded");
    EXPECT_TRUE(config->showInterstitial(ConfigManager::BattleEnded));
    EXPECT_EQ(ads.calls,
              (std::vector<std::string>{"cache Chartboost BattleEnded", "show AdMob BattleEnded"}));

    // The interstitial just shown restarted the two minutes, so they have to pass before the next
    // try.
    clock.advanceSeconds(120);
    ads.calls.clear();
    // AdMob gets no request at all this time, neither to cache nor to show, because AdColony comes
    // before it.
    ads.makeAvailable(Network::AdColony, "BattleEnded");
    EXPECT_TRUE(config->showInterstitial(ConfigManager::BattleEnded));
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"cache Chartboost BattleEnded",
                                                   "show AdColony BattleEnded"}));
}

TEST_F(ConfigManagerTest, DisabledAdsStillLetRewardedVideosThrough) {
    for (Network network : {Network::AdMob, Network::Chartboost}) {
        for (const char* placement : {"PuzzleBanner", "PuzzleSolved", "InGameHintReward"}) {
            ads.makeAvailable(network, placement);
        }
    }
    // Enough wins, enough time and ready ads leave the disabled setting as the one reason for the
    // refusals below.
    finishPuzzles(*config, 30, true);
    clock.advanceSeconds(600);
    config->disableAds();
    EXPECT_FALSE(config->areAdsEnabled());
    EXPECT_FALSE(config->setBannerAd(ConfigManager::PuzzleBanner));
    EXPECT_FALSE(config->showInterstitial(ConfigManager::PuzzleSolved));
    // With ads disabled the networks are not even asked to cache a banner or an interstitial.
    EXPECT_TRUE(ads.calls.empty());

    EXPECT_TRUE(config->showRewardedAd(ConfigManager::InGameHintReward));
    EXPECT_EQ(ads.calls, std::vector<std::string>{"show Chartboost InGameHintReward"});
    // The choice has to be in the save file, or the ads would come back with the next start.
    restart();
    EXPECT_FALSE(config->areAdsEnabled());
}

// Chartboost is tried first and AdColony second. When neither has a video, Chartboost alone is
// asked to cache one.
TEST_F(ConfigManagerTest, RewardedVideosComeFromEitherVideoNetwork) {
    EXPECT_FALSE(config->isRewardAvailable(ConfigManager::InGameHintReward));
    EXPECT_FALSE(config->showRewardedAd(ConfigManager::InGameHintReward));
    EXPECT_EQ(ads.calls, std::vector<std::string>{"cache Chartboost InGameHintReward"});

    ads.makeAvailable(Network::AdColony, "InGameHintReward");
    ads.makeAvailable(Network::Chartboost, "StoreHintReward");
    EXPECT_TRUE(config->isRewardAvailable(ConfigManager::InGameHintReward));
    EXPECT_TRUE(config->isRewardAvailable(ConfigManager::StoreHintReward));
    // The value 2 matches no reward, so it is reported as unavailable, and showing it further down
    // leaves no call behind.
    EXPECT_FALSE(config->isRewardAvailable(static_cast<ConfigManager::RewardType>(2)));

    ads.calls.clear();
    EXPECT_TRUE(config->showRewardedAd(ConfigManager::InGameHintReward));
    EXPECT_TRUE(config->showRewardedAd(ConfigManager::StoreHintReward));
    EXPECT_FALSE(config->showRewardedAd(static_cast<ConfigManager::RewardType>(2)));
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"cache Chartboost InGameHintReward",
                                                   "show AdColony InGameHintReward",
                                                   "show Chartboost StoreHintReward"}));
    // Only the in-game placement is logged, by the network that shows it.
    EXPECT_EQ(analytics.dispatched, std::vector<std::string>{"event RewardedAd/AdColony//1"});
}

// The amount is taken from the report and not from a fixed table: 5 + 5 = 10, then 10 + 7 = 17. An
// AdColony report whose last argument is false pays nothing.
TEST_F(ConfigManagerTest, VideoRewardsPayWhatTheNetworkReports) {
    ads.listener->chartboostRewardCompleted("StoreHintReward", 5);
    EXPECT_EQ(config->getHintsNbr(), 10);
    ads.listener->adColonyRewardReported("ZORB", 5, false);
    EXPECT_EQ(config->getHintsNbr(), 10);
    ads.listener->adColonyRewardReported("ZORB", 7, true);
    EXPECT_EQ(config->getHintsNbr(), 17);
    // 17 plus the largest 32-bit number would overflow, so the total stops at that number, and it
    // survives the restart unchanged.
    ads.listener->chartboostRewardCompleted("StoreHintReward", 2147483647);
    EXPECT_EQ(config->getHintsNbr(), 2147483647);
    restart();
    EXPECT_EQ(config->getHintsNbr(), 2147483647);
}

// The share has to wait for the login. The reward depends on the report of success and not on the
// request, and it raises the hints from 5 to 25.
TEST_F(ConfigManagerTest, AChallengeShareAcrossALoginPaysTwentyOnce) {
    ASSERT_TRUE(config->isOfferAvailable(ConfigManager::FacebookShareOffer));
    config->takeOffer(ConfigManager::FacebookShareOffer);
    EXPECT_EQ(social.calls, std::vector<std::string>{"login"});
    EXPECT_EQ(analytics.dispatched, std::vector<std::string>{"event Purchase/StoreFacebook//1"});

    // The manager remembers what was to be shared, so a successful login posts the link without
    // another call from the game.
    social.finishLogin(true);
    ASSERT_EQ(social.calls.size(), 2u);
    EXPECT_EQ(social.calls[1], "link Play Quillora for FREE! | Do you accept the challenge?");
    EXPECT_FALSE(social.lastLink.empty());
    EXPECT_FALSE(social.lastPicture.empty());

    social.listener->shareFinished(SocialListener::ShareResult::Succeeded);
    EXPECT_EQ(config->getHintsNbr(), 25);
    EXPECT_FALSE(config->isOfferAvailable(ConfigManager::FacebookShareOffer));

    // A second successful share pays nothing, because the first has been recorded, and the restart
    // below shows that the record is saved.
    config->shareOnFacebook(ConfigManager::ShareChallenge);
    social.listener->shareFinished(SocialListener::ShareResult::Succeeded);
    EXPECT_EQ(config->getHintsNbr(), 25);
    restart();
    EXPECT_FALSE(config->isOfferAvailable(ConfigManager::FacebookShareOffer));
}

TEST_F(ConfigManagerTest, AChallengeShareOfALoggedInPlayerPaysToo) {
    social.loggedIn = true;
    config->shareOnFacebook(ConfigManager::ShareChallenge);
    // The single call is the share itself, as a player who is logged in needs no login first. The
    // reward does not depend on going through takeOffer.
    EXPECT_EQ(social.calls.size(), 1u);
    social.listener->shareFinished(SocialListener::ShareResult::Succeeded);
    EXPECT_EQ(config->getHintsNbr(), 25);
}

TEST_F(ConfigManagerTest, AFailedLoginOrACancelledShareChangesNothing) {
    config->shareOnFacebook(ConfigManager::ShareChallenge);
    // After a failed login nothing is posted, so login remains the one recorded call.
    social.finishLogin(false);
    EXPECT_EQ(social.calls, std::vector<std::string>{"login"});

    social.loggedIn = true;
    config->shareOnFacebook(ConfigManager::ShareChallenge);
    social.listener->shareFinished(SocialListener::ShareResult::Cancelled);
    // A late report after the cancel finds no share in progress.
    social.listener->shareFinished(SocialListener::ShareResult::Succeeded);
    config->shareOnFacebook(ConfigManager::ShareChallenge);
    social.listener->shareFinished(SocialListener::ShareResult::Failed);
    // Neither the cancelled nor the failed share uses up the offer, so the player can still earn
    // the reward later.
    EXPECT_EQ(config->getHintsNbr(), 5);
    EXPECT_TRUE(config->isOfferAvailable(ConfigManager::FacebookShareOffer));
}

TEST_F(ConfigManagerTest, AScreenshotShareCapturesTheScreenAndPaysNothing) {
    const std::string picture = directory.file("quillora.png");
    // The temporary stream closes at the end of this statement, so the old picture is on disk
    // before the share begins.
    std::ofstream(picture) << "an old capture";
    social.loggedIn = true;
    config->shareOnFacebook(ConfigManager::ShareScreenshot);
    // The old picture must be gone by now; otherwise a capture that wrote nothing could lead to
    // the old one being posted.
    EXPECT_FALSE(std::filesystem::exists(picture));
    EXPECT_EQ(capture.paths, std::vector<std::string>{picture});
    EXPECT_TRUE(social.calls.empty());

    // The photo is posted when the capture reports success, not when the share is requested.
    capture.finish(true);
    EXPECT_EQ(social.calls, std::vector<std::string>{"photo Quillora! | " + picture});
    social.listener->shareFinished(SocialListener::ShareResult::Succeeded);
    EXPECT_EQ(config->getHintsNbr(), 5);
    EXPECT_TRUE(config->isOfferAvailable(ConfigManager::FacebookShareOffer));

    // Two captures that must not post anything: one that fails, and one that succeeds after the
    // player has logged out. The count of calls stays at 1.
    config->shareOnFacebook(ConfigManager::ShareScreenshot);
    capture.finish(false);
    config->shareOnFacebook(ConfigManager::ShareScreenshot);
    social.loggedIn = false;
    capture.finish(true);
    EXPECT_EQ(social.calls.size(), 1u);
}

// Unlike the challenge share, this reward is not limited to one payment: 5 + 10 = 15, and another
// 10 after the restart.
TEST_F(ConfigManagerTest, RatingTheGamePaysTenEachTime) {
    rating.listener->playerChoseToRate();
    EXPECT_EQ(config->getHintsNbr(), 15);
    restart();
    rating.listener->playerChoseToRate();
    EXPECT_EQ(config->getHintsNbr(), 25);
}

// The offer exists while a store video is ready. The values 2 and 5 match no offer: they are
// unavailable, do nothing when taken and have an empty label.
TEST_F(ConfigManagerTest, TheStoreVideoOffer) {
    EXPECT_FALSE(config->isOfferAvailable(ConfigManager::RewardedVideoOffer));
    EXPECT_FALSE(config->isOfferAvailable(static_cast<ConfigManager::StoreOffer>(2)));
    ads.makeAvailable(Network::Chartboost, "StoreHintReward");
    EXPECT_TRUE(config->isOfferAvailable(ConfigManager::RewardedVideoOffer));
    config->takeOffer(ConfigManager::RewardedVideoOffer);
    config->takeOffer(static_cast<ConfigManager::StoreOffer>(2));
    EXPECT_EQ(ads.callsOf("show"), std::vector<std::string>{"show Chartboost StoreHintReward"});
    EXPECT_EQ(analytics.dispatched, std::vector<std::string>{"event Purchase/StoreHintReward//1"});

    EXPECT_EQ(config->getOfferLabel(ConfigManager::RewardedVideoOffer), "FREE");
    EXPECT_EQ(config->getOfferLabel(ConfigManager::FacebookShareOffer), "FREE");
    EXPECT_EQ(config->getOfferLabel(static_cast<ConfigManager::StoreOffer>(5)), "");
}

// An event is recorded as category, action, label and value separated by slashes. An empty label
// leaves two slashes together, as in the expected events of other tests.
TEST_F(ConfigManagerTest, HitsAreDispatchedAtOnce) {
    config->logScreen("PuzzleScene");
    config->logEvent("Puzzle", "Start", "0_1", 1);
    EXPECT_TRUE(analytics.queued.empty());
    EXPECT_EQ(analytics.dispatched,
              (std::vector<std::string>{"screen PuzzleScene", "event Puzzle/Start/0_1/1"}));
}

// The platform gets a directory and the two sound managers and nothing else. Each request must
// then be refused or do nothing, and the hints stay at the 5 of a new game.
TEST(ConfigManagerWithoutServices, EveryServiceIsUnavailableAndNothingBreaks) {
    TemporaryDirectory directory;
    // Locals are destroyed in reverse order, so the manager, declared last, goes before the sound
    // managers and the directory it was given.
    SoundManager sounds;
    MusicSoundManager music(sounds);
    ConfigPlatform platform;
    platform.writablePath = directory.path;
    platform.sounds = &sounds;
    platform.music = &music;
    ConfigManager config(platform);
    config.finishedPuzzle(0, 0, true);
    EXPECT_FALSE(config.setBannerAd(ConfigManager::PuzzleBanner));
    EXPECT_EQ(config.getBannerHeight(), 0.0f);
    EXPECT_FALSE(config.showInterstitial(ConfigManager::PuzzleSolved));
    EXPECT_FALSE(config.showRewardedAd(ConfigManager::InGameHintReward));
    EXPECT_FALSE(config.isOfferAvailable(ConfigManager::RewardedVideoOffer));
    config.shareOnFacebook(ConfigManager::ShareScreenshot);
    config.logScreen("BattleScene");
    // This is called directly because no scheduler was given that could call it.
    config.updateChartboostCache(10.0f);
    EXPECT_EQ(config.getHintsNbr(), 5);
}
