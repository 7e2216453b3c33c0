/*
 * Checks which tiles the power-up window shows, where they stand, what they cost and when they can
 * be pressed. A test sets the player's balance and offers, describes the usable power-ups with
 * setPowerUps and steps a frame before reading the row of tiles. Prices and the texts of the two
 * modes are read straight after their setters, without a frame in between. Balance and the claimed
 * share live in the shared configuration and outlast a single window, so the order of the set-up
 * matters.
 */
#include "windows/PuzzleLostWindow.h"

#include "PuzzleSceneFixture.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/widgets/Button.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Network = AdvertisingLayer::Network;

class PuzzleLostWindowTest : public PuzzleSceneTest {
protected:
    // Leaves the power-ups and the mode at their defaults; a test that cares about them sets them
    // afterwards.
    PuzzleLostWindow& open() {
        window = PuzzleLostWindow::create();
        window->setPosition(320, 480);
        scene->addChild(window, 10000);
        return *window;
    }
    // Empties the balance before filling it, so the amount is exact and nothing earlier leaks into
    // the next case.
    void setBalance(int zorbs) {
        config().useHint(config().getHintsNbr());
        config().addHints(zorbs);
    }
    // Plays a share through to success: the login comes first, then the request, then the result
    // that completes it. There is no way back within a test, so cases that need the share
    // unclaimed have to run earlier.
    void claimTheShare() {
        social.loggedIn = true;
        config().shareOnFacebook(ConfigManager::ShareChallenge);
        config().shareFinished(SocialListener::ShareResult::Succeeded);
    }
    // The tiles shown, left to right, by their tags.
    std::vector<int> row() const {
        std::vector<const engine::Button*> shown;
        for (const engine::Button* tile :
             {window->getVideoItem(), window->getShareItem(), window->getHintItem(),
              window->getOneMoreItem(), window->getBombItem(), window->getSkipItem()}) {
            if (tile->isVisible()) {
                shown.push_back(tile);
            }
        }
        std::sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) {
            return a->getPosition().x < b->getPosition().x;
        });
        std::vector<int> tags;
        for (const engine::Button* tile : shown) {
            tags.push_back(tile->getTag());
        }
        return tags;
    }
    // Reads the text from the label nested in the tile's title, the one the player sees, and not
    // from the cost getters.
    static std::string price(const engine::Button& tile) {
        return dynamic_cast<engine::Label*>(tile.getChildByName("Title")->getChildByName("Label"))
            ->getString();
    }

    PuzzleLostWindow* window = nullptr;
};

// Tile tags as the window assigns them, so that expected rows read as names.
constexpr int video = 1, share = 2, hint = 4, oneMore = 5, bomb = 6, skip = 7;

TEST_F(PuzzleLostWindowTest, TheRowOffersTheFreeWaysOnlyWhenAPowerUpIsOutOfReach) {
    struct Case {
        const char* what;
        int balance;
        bool videoReady;
        bool shareClaimed;
        int hintStep;
        bool oneMore;
        bool bomb;
        bool skip;
        std::vector<int> row;
    };
    // At a base cost of 4 the hint costs 3, the bomb 4 and one more touch 5. A balance of 10
    // therefore reaches each of them, while 2 reaches none and brings in the free offers. With no
    // power-up usable at all, as in the second case, an empty balance brings no offers either.
    const Case cases[] = {
        {"everything affordable", 10, true, false, 1, true, true, false, {hint, bomb, oneMore}},
        {"nothing to spend on", 0, true, false, 0, false, false, false, {hint, bomb, oneMore}},
        {"short, both offers",
         2,
         true,
         false,
         1,
         true,
         true,
         false,
         {video, share, hint, bomb, oneMore}},
        {"short, only the share",
         2,
         false,
         false,
         1,
         true,
         true,
         false,
         {share, hint, bomb, oneMore}},
        {"skip takes the share's place",
         2,
         true,
         false,
         1,
         true,
         true,
         true,
         {video, hint, bomb, oneMore, skip}},
        {"skip and no video", 2, false, false, 1, true, true, true, {hint, bomb, oneMore, skip}},
        // Last: the share stays claimed.
        {"short, no offer", 0, false, true, 1, true, true, false, {video, hint, bomb, oneMore}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A video made ready for an earlier case would otherwise still be on offer.
        ads.available.clear();
        if (c.videoReady) {
            ads.makeAvailable(Network::Chartboost, "InGameHintReward");
        }
        if (c.shareClaimed) {
            claimTheShare();
        }
        // Set after the claim, so that whatever a successful share pays cannot disturb the case's
        // balance.
        setBalance(c.balance);
        PuzzleLostWindow& lost = open();
        // The arguments run hint step, one more, bomb, skip, base cost; this is not the
        // left-to-right order of the tiles.
        lost.setPowerUps(c.hintStep, c.oneMore, c.bomb, c.skip, 4);
        driver.step();
        EXPECT_EQ(row(), c.row);
        // Takes the window out of the scene before the next case opens its own.
        lost.removeFromParent();
    }
}

TEST_F(PuzzleLostWindowTest, TilesAreSpreadAndDisabledByPriceAndUse) {
    setBalance(10);
    PuzzleLostWindow& lost = open();
    lost.setPowerUps(1, true, true, false, 4);
    driver.step();
    EXPECT_EQ(lost.getBalanceLabel()->getString(), "@ZORBs: 10");
    // Three tiles of 109 take 327 of the 598, and the rest is split into four equal gaps. The
    // centres come out at 133.25, 310 and 486.75, so the middle tile stands in the middle of the
    // window.
    const float gap = (598 - 327) / 4.0f;
    EXPECT_FLOAT_EQ(gap, 67.75f);
    const engine::Button* tiles[] = {lost.getHintItem(), lost.getBombItem(), lost.getOneMoreItem()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(tiles[i]->getPosition().x, 11 + gap + i * (gap + 109) + 54.5f);
        EXPECT_FLOAT_EQ(tiles[i]->getPosition().y, 101);
        EXPECT_EQ(tiles[i]->getOpacity(), 255);
        EXPECT_TRUE(tiles[i]->isEnabled());
    }
    EXPECT_EQ(lost.getHintStepLabel()->getString(), "1");

    // With nothing in reach: the video tile shows disabled and so does every power-up.
    claimTheShare();
    // No video was made ready in this test and the share is now claimed, so no free way remains
    // and the balance of 0 pays for nothing.
    setBalance(0);
    driver.step();
    EXPECT_EQ(row(), (std::vector<int>{video, hint, bomb, oneMore}));
    for (const engine::Button* tile :
         {lost.getVideoItem(), lost.getHintItem(), lost.getBombItem(), lost.getOneMoreItem()}) {
        EXPECT_FALSE(tile->isEnabled()) << tile->getTag();
        EXPECT_EQ(tile->getOpacity(), 128) << tile->getTag();
    }

    // No step to give: no number, and the hint stays off however rich the player is.
    setBalance(100);
    // Step 0 stands for no hint to give and the bomb is marked unusable, so at a balance of 100
    // only these arguments can switch the two tiles off.
    lost.setPowerUps(0, true, false, true, 4);
    driver.step();
    EXPECT_EQ(lost.getHintStepLabel()->getString(), "");
    EXPECT_FALSE(lost.getHintItem()->isEnabled());
    EXPECT_FALSE(lost.getBombItem()->isEnabled());
    EXPECT_TRUE(lost.getOneMoreItem()->isEnabled());
    EXPECT_TRUE(lost.getSkipItem()->isEnabled());
}

TEST_F(PuzzleLostWindowTest, PricesFollowTheBaseCost) {
    PuzzleLostWindow& lost = open();
    // Before any setPowerUps call the prices already match a base cost of 4.
    EXPECT_EQ(lost.getHintCost(), 3);
    EXPECT_EQ(lost.getOneMoreCost(), 5);
    EXPECT_EQ(lost.getBombCost(), 4);
    struct Case {
        int base;
        int hint;
        int bomb;
        int oneMore;
    };
    // The hint costs one less than the base, the bomb the base and one more touch one above it,
    // each at least 1. Base 7 gives 6, 7 and 8; base 0 would give -1, 0 and 1, and the floor makes
    // all three 1. Skipping stays at 5 whatever the base.
    for (const Case c : {Case{7, 6, 7, 8}, Case{5, 4, 5, 6}, Case{0, 1, 1, 1}, Case{-3, 1, 1, 1}}) {
        SCOPED_TRACE(c.base);
        lost.setPowerUps(1, true, true, true, c.base);
        EXPECT_EQ(lost.getHintCost(), c.hint);
        EXPECT_EQ(lost.getBombCost(), c.bomb);
        EXPECT_EQ(lost.getOneMoreCost(), c.oneMore);
        EXPECT_EQ(lost.getSkipCost(), 5);
        EXPECT_EQ(price(*lost.getHintItem()), std::to_string(c.hint) + "@");
        EXPECT_EQ(price(*lost.getBombItem()), std::to_string(c.bomb) + "@");
        EXPECT_EQ(price(*lost.getOneMoreItem()), std::to_string(c.oneMore) + "@");
        EXPECT_EQ(price(*lost.getSkipItem()), "5@");
    }
    EXPECT_EQ(price(*lost.getVideoItem()), "+5@");
    EXPECT_EQ(price(*lost.getShareItem()), "+20@");
}

TEST_F(PuzzleLostWindowTest, TheTwoModesNameThemselvesAndOfferReplayOrClose) {
    PuzzleLostWindow& lost = open();
    EXPECT_EQ(lost.getSize(), engine::Size(620, 380));
    EXPECT_EQ(lost.getContentRect(), engine::Rect(11, 11, 598, 306));
    // Both modes are set on the same window, so the second half also proves that switching back
    // undoes the first, buttons included.
    lost.setGameoverMode(true);
    EXPECT_EQ(lost.getTitleLabel()->getString(), "Game Over");
    EXPECT_EQ(lost.getMessageLabel()->getString(), "No more touches!");
    EXPECT_TRUE(lost.getReplayButton()->isVisible());
    EXPECT_FALSE(lost.getCloseButton()->isVisible());
    lost.setGameoverMode(false);
    EXPECT_EQ(lost.getTitleLabel()->getString(), "Power-Up");
    EXPECT_EQ(lost.getMessageLabel()->getString(), "Pick a power-up:");
    EXPECT_FALSE(lost.getReplayButton()->isVisible());
    EXPECT_TRUE(lost.getCloseButton()->isVisible());

    EXPECT_EQ(lost.getMessageLabel()->getPosition(), engine::Vec2(310, 287));
    EXPECT_EQ(lost.getBalanceLabel()->getPosition(), engine::Vec2(226, 46));
    EXPECT_EQ(lost.getReplayButton()->getPosition(), engine::Vec2(576, 44));
    // The close button sits 23 in from the top right corner: 620 - 23 = 597 and 380 - 23 = 357.
    EXPECT_EQ(lost.getCloseButton()->getPosition(), engine::Vec2(597, 357));
}

} // namespace
