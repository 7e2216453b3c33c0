/*
 * Takes placements through the life of an advertisement in HouseAdvertising: cached, loading for
 * loadSeconds, shown, closed and perhaps paid. The fixture starts three networks and has
 * RecordingAdListener turn the callbacks into strings, so one comparison checks both their content
 * and their order. Time passes only as the driver runs, and the waits add a small margin to the
 * class's own constants. The last test puts a real ConfigManager and scheduler on top and follows
 * one video from the cache refresh to the player's balance.
 */
#include "platform/HouseAdvertising.h"

#include "PlatformFixture.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/widgets/Button.h"
#include "fakes/FakeServices.h"
#include "platform/EngineRepeatingScheduler.h"
#include "platform/HouseAdScreen.h"
#include "platform/HouseBanner.h"
#include "services/ConfigManager.h"

#include <gtest/gtest.h>

namespace {

using Network = AdvertisingLayer::Network;

// Rewards arrive through two callbacks of different shape. One names the placement, the other a
// currency and whether it was earned, which gives "reward InGameHintReward 5" beside "reward ZORB
// 5 not earned".
class RecordingAdListener : public AdvertisingListener {
public:
    void bannerReceived(const std::string& placement) override {
        reports.push_back("banner " + placement);
    }
    void bannerWillCloseFullScreen(const std::string& placement) override {
        reports.push_back("closed " + placement);
    }
    void chartboostRewardCompleted(const std::string& placement, int amount) override {
        reports.push_back("reward " + placement + " " + std::to_string(amount));
    }
    void adColonyRewardReported(const std::string& currency, int amount, bool success) override {
        reports.push_back("reward " + currency + " " + std::to_string(amount) +
                          (success ? " earned" : " not earned"));
    }

    std::vector<std::string> reports;
};

class HouseAdvertisingTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The listener is in place before any network starts, so no report can come too early to
        // be recorded.
        ads.setListener(&listener);
        for (Network network : {Network::AdMob, Network::Chartboost, Network::AdColony}) {
            ads.start(network);
        }
    }

    HouseAdvertising ads{overlays};
    RecordingAdListener listener;
};

TEST_F(HouseAdvertisingTest, PlacementsBecomeAvailableOnceCachedAndLoaded) {
    struct Case {
        Network network;
        const char* placement;
        bool served;
    };
    // Availability belongs to the pair of network and placement: PuzzleBanner is served by AdMob
    // but not by Chartboost. Caching a pair that is not served, or an unknown name, does no harm
    // and leaves it unavailable.
    const Case cases[] = {
        {Network::AdMob, "PuzzleBanner", true},
        {Network::Chartboost, "PuzzleBanner", false},
        {Network::Chartboost, "PuzzleSolved", true},
        {Network::AdMob, "BattleEnded", true},
        {Network::Chartboost, "StoreHintReward", true},
        {Network::AdMob, "InGameHintReward", false},
        {Network::Chartboost, "NoSuchPlacement", false},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ads.isAvailable(c.network, c.placement)) << c.placement;
        ads.cache(c.network, c.placement);
    }
    driver.runFor(HouseAdvertising::loadSeconds / 2);
    EXPECT_FALSE(ads.isAvailable(Network::AdMob, "PuzzleBanner")) << "still loading";
    // With the half run before, one and a half times loadSeconds have now passed, well beyond the
    // end of loading.
    driver.runFor(HouseAdvertising::loadSeconds);
    for (const Case& c : cases) {
        EXPECT_EQ(ads.isAvailable(c.network, c.placement), c.served)
            << FakeAdvertising::nameOf(c.network) << " " << c.placement;
    }
    // Four placements were loaded but only the banner is announced; the full-screen ones become
    // available silently.
    EXPECT_EQ(listener.reports, std::vector<std::string>{"banner PuzzleBanner"});
}

TEST_F(HouseAdvertisingTest, ANetworkNotStartedHasNothing) {
    // A second instance is needed because the fixture's own has had its networks started.
    HouseAdvertising unstarted(overlays);
    unstarted.cache(Network::AdMob, "PuzzleBanner");
    driver.runFor(2);
    EXPECT_FALSE(unstarted.isAvailable(Network::AdMob, "PuzzleBanner"));
}

TEST_F(HouseAdvertisingTest, TheSecondVideoNetworkKeepsItsPlacementsReadyByItself) {
    driver.runFor(HouseAdvertising::loadSeconds + 0.1f);
    // Nothing was cached in this test: starting AdColony was enough to load its placements.
    // Chartboost, started in the same way, still has nothing for the same placement.
    EXPECT_TRUE(ads.isAvailable(Network::AdColony, "InGameHintReward"));
    EXPECT_TRUE(ads.isAvailable(Network::AdColony, "BattleEnded"));
    EXPECT_FALSE(ads.isAvailable(Network::Chartboost, "InGameHintReward"));

    ads.show(Network::AdColony, "InGameHintReward");
    ASSERT_NE(ads.getFullScreenAd(), nullptr);
    EXPECT_FALSE(ads.isAvailable(Network::AdColony, "InGameHintReward")) << "used up";
    // The advertisement is never closed here, so the reload does not wait for that.
    driver.runFor(HouseAdvertising::loadSeconds + 0.1f);
    EXPECT_TRUE(ads.isAvailable(Network::AdColony, "InGameHintReward")) << "loaded again";
}

TEST_F(HouseAdvertisingTest, TheBannerLiesAcrossTheBottomUntilHidden) {
    ads.show(Network::AdMob, "PuzzleBanner");
    EXPECT_EQ(ads.getBanner(), nullptr) << "not loaded yet";
    EXPECT_EQ(ads.getBannerHeight(), 0.0f);
    ads.cache(Network::AdMob, "PuzzleBanner");
    ads.cache(Network::AdMob, "BattleBanner");
    driver.runFor(HouseAdvertising::loadSeconds + 0.1f);
    ads.show(Network::AdMob, "PuzzleBanner");
    driver.step();

    HouseBanner* banner = ads.getBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(ads.getBannerHeight(), HouseBanner::height);
    const engine::Rect onScreen = banner->getBoundingBox();
    EXPECT_EQ(onScreen.origin, engine::Vec2(0, 0));
    EXPECT_EQ(onScreen.size, engine::Size(640, HouseBanner::height));
    EXPECT_EQ(banner->getTextLabel()->getString(), "Challenge up to three friends in Battle mode!");

    // The first tap lands on the banner and the second above it. The screen hears one touch, not
    // two.
    driver.tap({320, 50});
    driver.tap({320, 500});
    EXPECT_EQ(screen->heard, std::vector<std::string>{"touch"}) << "the banner keeps its touches";

    ads.show(Network::AdMob, "BattleBanner");
    ASSERT_NE(ads.getBanner(), nullptr);
    EXPECT_EQ(ads.getBanner()->getPlacement(), "BattleBanner");
    EXPECT_FALSE(overlays.isShown(banner)) << "one banner at a time";
    // Hiding goes by placement, so a late call for PuzzleBanner cannot take down the BattleBanner
    // that has replaced it.
    ads.hide(Network::AdMob, "PuzzleBanner");
    EXPECT_NE(ads.getBanner(), nullptr) << "another placement's banner stays";
    ads.hide(Network::AdMob, "BattleBanner");
    EXPECT_EQ(ads.getBanner(), nullptr);
    EXPECT_EQ(ads.getBannerHeight(), 0.0f);
    // Showing a full-screen advertisement spends it until it is loaded again, whereas a banner can
    // be shown any number of times from one load.
    EXPECT_TRUE(ads.isAvailable(Network::AdMob, "BattleBanner")) << "a banner is not used up";
}

TEST_F(HouseAdvertisingTest, BattleModeIsAdvertisedOnlyOnceItIsOpen) {
    bool battleModeOpen = false;
    // The function is asked when an advertisement is shown, not when it is cached: what was loaded
    // while battle mode was closed can still advertise it later. With no function set, the battle
    // text is used, as the banner test above expects.
    ads.setBattleModeOpen([&battleModeOpen] { return battleModeOpen; });
    ads.cache(Network::AdMob, "PuzzleBanner");
    ads.cache(Network::Chartboost, "PuzzleSolved");
    driver.runFor(HouseAdvertising::loadSeconds + 0.1f);
    const std::string packs = "Sixteen packs of puzzles are waiting for you!";
    const std::string battles = "Challenge up to three friends in Battle mode!";

    ads.show(Network::AdMob, "PuzzleBanner");
    ASSERT_NE(ads.getBanner(), nullptr);
    EXPECT_EQ(ads.getBanner()->getTextLabel()->getString(), packs);
    ads.show(Network::Chartboost, "PuzzleSolved");
    ASSERT_NE(ads.getFullScreenAd(), nullptr);
    EXPECT_EQ(ads.getFullScreenAd()->getPromotionLabel()->getString(), packs);

    battleModeOpen = true;
    // Showing the placement already on screen is not ignored; it brings the text up to date.
    ads.show(Network::AdMob, "PuzzleBanner");
    EXPECT_EQ(ads.getBanner()->getTextLabel()->getString(), battles)
        << "the banner shown again once battle mode has opened";
}

TEST_F(HouseAdvertisingTest, AnInterstitialClosesOnlyAfterItsCountdown) {
    ads.cache(Network::Chartboost, "PuzzleSolved");
    driver.runFor(HouseAdvertising::loadSeconds + 0.1f);
    ads.show(Network::Chartboost, "PuzzleSolved");
    HouseAdScreen* ad = ads.getFullScreenAd();
    ASSERT_NE(ad, nullptr);
    // The placement is spent as soon as it is shown, not when the player closes it.
    EXPECT_FALSE(ads.isAvailable(Network::Chartboost, "PuzzleSolved")) << "used up";
    EXPECT_TRUE(overlays.hasModal());
    driver.step();

    EXPECT_FALSE(ad->getCloseButton()->isVisible());
    driver.pressKey(engine::KeyCode::Back);
    driver.tap({320, 480});
    EXPECT_EQ(ads.getFullScreenAd(), ad) << "no way out before the countdown ends";
    EXPECT_TRUE(screen->heard.empty()) << "the game beneath heard the player";

    // Just under a second is left after this run, as a frame has already passed, and the label
    // reads 1. The 1.1 seconds that follow carry the countdown past its end.
    driver.runFor(HouseAdScreen::interstitialSeconds - 1);
    EXPECT_EQ(ad->getCountdownLabel()->getString(), "1");
    driver.runFor(1.1f);
    EXPECT_TRUE(ad->getCloseButton()->isVisible());
    tap(ad->getCloseButton());
    EXPECT_EQ(ads.getFullScreenAd(), nullptr);
    EXPECT_FALSE(overlays.hasModal());
    // The single sound is the close button's. The tap made during the countdown was swallowed
    // without one.
    EXPECT_EQ(audio.played, std::vector<std::string>{"medias/sounds/kick.ogg"});
    EXPECT_TRUE(listener.reports.empty()) << "an interstitial pays nothing";
}

TEST_F(HouseAdvertisingTest, ARewardedVideoPaysWhenWatchedToTheEndOnly) {
    struct Case {
        Network network;
        bool watched;
        std::vector<std::string> reports;
    };
    // The networks differ when a video is cut short: Chartboost says nothing, while AdColony
    // reports the same 5 as not earned.
    const Case cases[] = {
        {Network::Chartboost, true, {"reward InGameHintReward 5"}},
        {Network::Chartboost, false, {}},
        {Network::AdColony, true, {"reward ZORB 5 earned"}},
        {Network::AdColony, false, {"reward ZORB 5 not earned"}},
    };
    for (const Case& c : cases) {
        listener.reports.clear();
        // An earlier case may have spent the placement, so each case caches and loads anew.
        // AdColony would reload by itself, and the extra call does it no harm.
        ads.cache(c.network, "InGameHintReward");
        driver.runFor(HouseAdvertising::loadSeconds + 0.1f);
        ads.show(c.network, "InGameHintReward");
        HouseAdScreen* video = ads.getFullScreenAd();
        ASSERT_NE(video, nullptr);
        EXPECT_TRUE(video->getCloseButton()->isVisible()) << "a video can be left at any time";
        if (c.watched) {
            // The two runs add up to videoSeconds + 0.1, which places the payment in the last 0.6
            // seconds and not before.
            driver.runFor(HouseAdScreen::videoSeconds - 0.5f);
            EXPECT_TRUE(listener.reports.empty()) << "paid before the end";
            driver.runFor(0.6f);
            EXPECT_EQ(listener.reports, c.reports) << "at the end";
            EXPECT_EQ(video->getCountdownLabel()->getString(), "+5@");
            // More time passes before the video is closed, and the reports are compared once more
            // below, so a second payment during the wait or on closing would be caught.
            driver.runFor(5);
        } else {
            driver.runFor(HouseAdScreen::videoSeconds / 2);
        }
        // The back key closes a video both during play and after its end, unlike an interstitial
        // that is still counting down.
        driver.pressKey(engine::KeyCode::Back);
        EXPECT_EQ(ads.getFullScreenAd(), nullptr);
        EXPECT_EQ(listener.reports, c.reports)
            << FakeAdvertising::nameOf(c.network) << (c.watched ? " watched" : " cut short");
    }
}

TEST_F(HouseAdvertisingTest, OneFullScreenAdvertisementAtATime) {
    ads.cache(Network::Chartboost, "PuzzleSolved");
    ads.cache(Network::Chartboost, "StoreHintReward");
    driver.runFor(HouseAdvertising::loadSeconds + 0.1f);
    ads.show(Network::Chartboost, "PuzzleSolved");
    HouseAdScreen* first = ads.getFullScreenAd();
    // The second show is refused while the first advertisement is up, and a refused placement is
    // not spent: StoreHintReward stays available.
    ads.show(Network::Chartboost, "StoreHintReward");
    EXPECT_EQ(ads.getFullScreenAd(), first);
    EXPECT_TRUE(ads.isAvailable(Network::Chartboost, "StoreHintReward")) << "kept for later";
}

TEST_F(PlatformFixture, TheGamesCacheRefreshFillsTheFirstVideoNetworkAndItsVideoPaysFiveZorbs) {
    HouseAdvertising ads(overlays);
    ads.start(Network::Chartboost);
    FakeClock clock;
    EngineRepeatingScheduler scheduler;
    ConfigPlatform platform;
    platform.writablePath = writablePath;
    platform.clock = &clock;
    platform.advertising = &ads;
    platform.scheduler = &scheduler;
    // The game comes last among these locals, so it is destroyed before the clock, scheduler and
    // advertising it was given pointers to.
    ConfigManager game(platform);
    const int zorbs = game.getHintsNbr();

    driver.runFor(9);
    EXPECT_FALSE(game.isRewardAvailable(ConfigManager::InGameHintReward));
    // After the 9 seconds above, one more reaches the refresh at 10, loadSeconds lets the video
    // load and 0.1 is the margin.
    driver.runFor(1 + HouseAdvertising::loadSeconds + 0.1f);
    ASSERT_TRUE(game.isRewardAvailable(ConfigManager::InGameHintReward));
    ASSERT_TRUE(game.showRewardedAd(ConfigManager::InGameHintReward));
    driver.runFor(HouseAdScreen::videoSeconds + 0.1f);
    tap(ads.getFullScreenAd()->getCloseButton());
    EXPECT_EQ(ads.getFullScreenAd(), nullptr);
    // The 5 zorbs have travelled from the video's end through the advertising layer into the
    // game's balance, with no listener set by the test.
    EXPECT_EQ(game.getHintsNbr(), zorbs + 5);
}

} // namespace
