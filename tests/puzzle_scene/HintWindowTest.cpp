/*
 * Drives a HintWindow inside a running scene and checks what it shows and whom it tells. The
 * fixture opens the window over a chosen balance; the tests then change that balance or the ad
 * stock, step a frame to give the window a refresh, and read its labels, buttons and offer tiles
 * again. Presses on the answer buttons end in a recording delegate, so a test can compare the
 * whole sequence of reports at once.
 */
#include "windows/HintWindow.h"

#include "PuzzleSceneFixture.h"
#include "engine/core/Director.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/widgets/Button.h"
#include "windows/WindowDelegate.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::Size;
using engine::TouchPhase;
using engine::Vec2;
using Network = AdvertisingLayer::Network;

// The defaulted comparison lets a whole vector of reports be checked with one EXPECT_EQ, order
// included.
struct Report {
    int index;
    TouchPhase kind;
    bool operator==(const Report&) const = default;
};

class RecordingDelegate : public WindowDelegate {
public:
    // Both touch phases are kept, so one full press leaves two entries: Began, then Ended.
    void windowButtonClicked(Window*, int index, TouchPhase kind) override {
        reports.push_back({index, kind});
    }
    std::vector<Report> reports;
};

class HintWindowTest : public PuzzleSceneTest {
protected:
    // The price and the custom text are set before the step, so the first refresh already sees
    // them. An empty text means setCustomText is not called at all, which is how the plain, lower
    // window is obtained.
    HintWindow& open(int price, const std::string& customText = "") {
        window = HintWindow::create();
        window->setPosition(320, 480);
        window->setDelegate(&delegate);
        scene->addChild(window, 10000);
        window->setHintAmount(price);
        if (!customText.empty()) {
            window->setCustomText(customText);
        }
        driver.step();
        return *window;
    }
    // Spends the whole balance before adding, so the result is exactly the given amount whatever
    // the player held before.
    void setBalance(int zorbs) {
        config().useHint(config().getHintsNbr());
        config().addHints(zorbs);
    }

    HintWindow* window = nullptr;
    RecordingDelegate delegate;
};

TEST_F(HintWindowTest, ShortOfZorbsItNamesThePriceAndOffersTheFreeWaysUntilARewardCovers) {
    // One short of the price of 30, the closest balance that still has to be refused.
    setBalance(29);
    ads.makeAvailable(Network::Chartboost, "StoreHintReward");
    HintWindow& hint = open(30);

    EXPECT_EQ(hint.getTitleLabel()->getString(), "ZORBs left: 29");
    EXPECT_EQ(hint.getMessageLabel()->getString(), "30 ZORBs are required!");
    EXPECT_FALSE(hint.getYesButton()->isVisible());
    EXPECT_FALSE(hint.getNoButton()->isVisible());
    EXPECT_TRUE(hint.getCloseButton()->isVisible());
    // Two tiles across the content width of 598: gaps of (598 - 218) / 3.
    const float gap = (598 - 218) / 3.0f;
    EXPECT_TRUE(hint.getVideoItem()->isVisible());
    EXPECT_TRUE(hint.getShareItem()->isVisible());
    // The gap is 380 / 3 = 126.67 and a tile is 109 wide, so the video's centre lies at 11 +
    // 126.67 + 54.5 = 192.17 and the share's at 427.83, mirrored about 310.
    EXPECT_NEAR(hint.getVideoItem()->getPosition().x, 11 + gap + 54.5f, 0.01f);
    EXPECT_NEAR(hint.getShareItem()->getPosition().x, 11 + 2 * gap + 109 + 54.5f, 0.01f);
    EXPECT_FLOAT_EQ(hint.getVideoItem()->getPosition().y, 21);
    EXPECT_EQ(hint.getVideoItem()->getOpacity(), 255);

    // The reward lifts 29 to 34, past the price, so the same open window has to swap its offers
    // for the yes and no buttons.
    config().chartboostRewardCompleted("StoreHintReward", 5);
    driver.step();
    EXPECT_EQ(hint.getTitleLabel()->getString(), "ZORBs left: 34");
    EXPECT_EQ(hint.getMessageLabel()->getString(), "Use 30 ZORBs?");
    EXPECT_TRUE(hint.getYesButton()->isVisible());
    EXPECT_TRUE(hint.getNoButton()->isVisible());
    EXPECT_FALSE(hint.getVideoItem()->isVisible());
    EXPECT_FALSE(hint.getShareItem()->isVisible());
}

TEST_F(HintWindowTest, MessagesForASingleZorb) {
    setBalance(0);
    HintWindow& hint = open(1);
    EXPECT_EQ(hint.getMessageLabel()->getString(), "You have no ZORB left!");
    // No video to watch: only the unclaimed share is offered, alone in the middle.
    EXPECT_FALSE(hint.getVideoItem()->isVisible());
    ASSERT_TRUE(hint.getShareItem()->isVisible());
    // One tile leaves gaps of (598 - 109) / 2 = 244.5, and 11 + 244.5 + 54.5 = 310.
    EXPECT_FLOAT_EQ(hint.getShareItem()->getPosition().x, 310) << "the middle of the frame";

    setBalance(1);
    driver.step();
    EXPECT_EQ(hint.getMessageLabel()->getString(), "Use 1 ZORB?");
}

TEST_F(HintWindowTest, ACustomTextMakesTheWindowTallerAtItsFirstRefresh) {
    setBalance(100);
    HintWindow& hint = open(50, "Unlock the next pack");
    // The custom text adds 80 to the height. The message, the close button and both answer buttons
    // move up by the same 80, which frees the strip at the bottom for the text.
    EXPECT_EQ(hint.getSize(), Size(620, 380));
    EXPECT_EQ(hint.getContentRect(), engine::Rect(11, 11, 598, 306));
    EXPECT_EQ(hint.getCustomTextLabel()->getString(), "Unlock the next pack");
    EXPECT_EQ(hint.getCustomTextLabel()->getPosition(), Vec2(310, 51));
    EXPECT_EQ(hint.getCustomTextLabel()->getDimensions(), Size(568, 80));
    EXPECT_FLOAT_EQ(hint.getCustomTextLabel()->getFontSize(), 36);
    EXPECT_EQ(hint.getYesButton()->getPosition(), Vec2(11 + 598 - 175, 171));
    EXPECT_EQ(hint.getNoButton()->getPosition(), Vec2(186, 171));
    EXPECT_EQ(hint.getMessageLabel()->getPosition(), Vec2(310, 11 + 306 - 30));
    EXPECT_EQ(hint.getCloseButton()->getPosition(), Vec2(597, 357));

    // A second window without the text gives the base layout: height 300 instead of 380, buttons
    // at 91 instead of 171.
    HintWindow& plain = open(50);
    EXPECT_EQ(plain.getSize(), Size(620, 300));
    EXPECT_EQ(plain.getYesButton()->getPosition(), Vec2(434, 91));
    EXPECT_EQ(plain.getCloseButton()->getPosition(), Vec2(597, 277));
}

TEST_F(HintWindowTest, AnswersGoToTheOwnerWhileOffersAreTakenByTheWindow) {
    setBalance(100);
    HintWindow& hint = open(30);
    driver.runFor(0.1f);
    press(*hint.getYesButton());
    press(*hint.getNoButton());
    press(*hint.getCloseButton());
    // No and close both report index 0, so the owner cannot tell them apart; only yes reports 1.
    const std::vector<Report> expected{{1, TouchPhase::Began}, {1, TouchPhase::Ended},
                                       {0, TouchPhase::Began}, {0, TouchPhase::Ended},
                                       {0, TouchPhase::Began}, {0, TouchPhase::Ended}};
    EXPECT_EQ(delegate.reports, expected);
    EXPECT_EQ(config().getHintsNbr(), 100) << "the window spends nothing itself";

    setBalance(0);
    ads.makeAvailable(Network::Chartboost, "StoreHintReward");
    driver.step();
    // The answer presses above have left their own traces, so both records are emptied to leave
    // just what the video tile causes.
    audio.played.clear();
    delegate.reports.clear();
    press(*hint.getVideoItem());
    EXPECT_TRUE(delegate.reports.empty());
    EXPECT_EQ(audio.played, std::vector<std::string>{"medias/sounds/kick.ogg"});
    EXPECT_EQ(ads.callsOf("show"), std::vector<std::string>{"show Chartboost StoreHintReward"});
}

} // namespace
