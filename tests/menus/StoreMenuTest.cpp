/*
 * Checks the store: its balance, its single offer of ZORBs for a share, and the ways back. The
 * social layer is a fake that records calls, so a test plays the network's part by finishing the
 * login and reporting the share's result itself. Those reports change the balance and the offer
 * while the screen is open. The offers are taken down when the store is covered and put up again
 * on return.
 */
#include "scenes/StoreMenu.h"

#include "MenuFixture.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/widgets/Button.h"
#include "engine/media/widgets/ScrollList.h"
#include "scenes/MenuEntries.h"
#include "scenes/MenuHeader.h"
#include "services/ConfigManager.h"

#include <gtest/gtest.h>

namespace {

class StoreMenuTest : public MenuFixture {
protected:
    // The store pushed over a plain root screen, as the main menu pushes it.
    StoreMenu* openStore() {
        runScene(engine::Scene::create());
        engine::Director::getInstance().pushScene(StoreMenu::createScene());
        driver.step(2);
        return running<StoreMenu>();
    }

    // The list hands out plain nodes, and the cast to a widget gives access to isEnabled. The
    // share is the only offer, hence index 0.
    static engine::Widget* shareEntry(const StoreMenu& store) {
        return dynamic_cast<engine::Widget*>(store.getOfferList()->getItem(0));
    }
};

TEST_F(StoreMenuTest, TheBalanceFollowsASuccessfulChallengeShareWithoutLeaving) {
    // The 5 ZORBs of a new game plus 2 give the 7 shown below.
    config().addHints(2);
    StoreMenu* store = openStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getHeader()->getTitleLabel()->getString(), "Store");
    EXPECT_EQ(store->getBalanceLabel()->getString(), "@ZORBs: 7");

    ASSERT_EQ(store->getOfferList()->getItems().size(), 1u);
    engine::Widget* entry = shareEntry(*store);
    EXPECT_EQ(entry->getTag(), ConfigManager::FacebookShareOffer);
    EXPECT_EQ(getEntryLabel(entry, "PackLabel")->getString(), "20@ ZORBs");
    EXPECT_EQ(getEntryLabel(entry, "PriceLabel")->getString(), "FREE");
    EXPECT_TRUE(drawsFrame(*getEntryPart(entry, "Icon"), "icon_facebook.png"));
    EXPECT_EQ(entry->getOpacity(), 255);

    tap(*getEntryButton(entry));
    EXPECT_EQ(clicks(), 1);
    ASSERT_EQ(social.calls, std::vector<std::string>{"login"}) << "the player logs in first";
    social.finishLogin(true);
    // The finished login leads on to the second call without another tap.
    ASSERT_EQ(social.calls.size(), 2u);
    social.listener->shareFinished(SocialListener::ShareResult::Succeeded);
    driver.step();
    // 7 + 20 = 27. The same entry is checked next, as the store was not left in between.
    EXPECT_EQ(store->getBalanceLabel()->getString(), "@ZORBs: 27");
    EXPECT_EQ(entry->getOpacity(), 128);
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_NE(std::find(hits().begin(), hits().end(), "event Purchase/StoreFacebook//1"),
              hits().end());
}

TEST_F(StoreMenuTest, ATakenShareIsDimmedAndIgnoresTouches) {
    social.loggedIn = true;
    // The player is already logged in, so the share can be reported as done without a login step,
    // before the store is opened.
    config().takeOffer(ConfigManager::FacebookShareOffer);
    social.listener->shareFinished(SocialListener::ShareResult::Succeeded);
    // Drops the calls of the share above, so that an empty list below speaks for the tap alone.
    social.calls.clear();

    StoreMenu* store = openStore();
    engine::Widget* entry = shareEntry(*store);
    EXPECT_EQ(entry->getOpacity(), 128);
    tap(*getEntryButton(entry));
    EXPECT_EQ(clicks(), 0);
    EXPECT_TRUE(social.calls.empty());
    // 5 + 20 = 25: the share was paid once, and the tap added nothing.
    EXPECT_EQ(config().getHintsNbr(), 25);
}

TEST_F(StoreMenuTest, EnteringAgainDoesNotDuplicateTheOffers) {
    StoreMenu* store = openStore();
    engine::Director::getInstance().pushScene(engine::Scene::create());
    driver.step();
    EXPECT_TRUE(store->getOfferList()->getItems().empty()) << "emptied while covered";
    engine::Director::getInstance().popScene();
    driver.step();
    ASSERT_EQ(running<StoreMenu>(), store);
    EXPECT_EQ(store->getOfferList()->getItems().size(), 1u);
}

TEST_F(StoreMenuTest, HomeAndBackBothReturnToTheMainMenu) {
    openStore();
    engine::Button& home = *running<StoreMenu>()->getHeader()->getButton();
    // Sent as two halves to show that the click comes with the press and not with the release.
    driver.touchBegan(centreOf(home));
    EXPECT_EQ(clicks(), 1);
    driver.touchEnded(centreOf(home));
    driver.step();
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_EQ(running<StoreMenu>(), nullptr);

    openStore();
    pressBack();
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(stackSize(), 1u);
}

} // namespace
