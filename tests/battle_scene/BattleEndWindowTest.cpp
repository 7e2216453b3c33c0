/*
 * Checks the layout of the end window, the announcement of the winner, the flight of the earned
 * ZORB icons with their chime, and the two buttons. The window is opened directly, without a
 * battle, and display starts the show from a winner and a reward. After that the tests advance
 * simulated time through the driver and look at the sprites in the scene, the sounds the audio
 * fake recorded and the indices the delegate collected.
 */
#include "windows/BattleEndWindow.h"

#include "BattleFixture.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "windows/WindowDelegate.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class RecordingDelegate : public WindowDelegate {
public:
    void windowButtonClicked(Window*, int index, engine::TouchPhase kind) override {
        // A tap reports several touch phases. Keeping the final one gives a single entry per
        // completed press.
        if (kind == engine::TouchPhase::Ended) {
            ended.push_back(index);
        }
    }
    std::vector<int> ended;
};

// The window on the fixture's screen, at its centre, as a battle opens it.
class BattleEndWindowTest : public BattleFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the window is added to the scene it provides.
        BattleFixture::SetUp();
        window = BattleEndWindow::create();
        window->setPosition(320, 480);
        window->setDelegate(&delegate);
        scene->addChild(window, 10000);
    }

    std::vector<std::string> chimes() const {
        std::vector<std::string> notes;
        for (const std::string& sound : audio.played) {
            // The list of played sounds may hold other sounds as well, so the chime is picked out
            // by its file name, in the order played.
            if (sound.find("glass_") != std::string::npos) {
                notes.push_back(sound);
            }
        }
        return notes;
    }

    BattleEndWindow* window = nullptr;
    RecordingDelegate delegate;
};

TEST_F(BattleEndWindowTest, TheWinnerIsAnnouncedInTheirColourAboveTheTrophy) {
    EXPECT_EQ(window->getSize(), engine::Size(440, 345));
    EXPECT_FALSE(window->isTitleVisible());
    EXPECT_EQ(window->getContentRect(), engine::Rect(11, 11, 418, 323));
    EXPECT_EQ(window->getMessageLabel()->getPosition(), engine::Vec2(220, 303));
    EXPECT_EQ(window->getMessageLabel()->getDimensions(), engine::Size(388, 62));
    EXPECT_EQ(window->getBackButton()->getPosition(), engine::Vec2(51, 44));
    EXPECT_EQ(window->getReplayButton()->getPosition(), engine::Vec2(396, 44));
    EXPECT_EQ(window->getReplayButton()->getScale(), 0.9f);
    EXPECT_EQ(window->getTrophy()->getPosition(), engine::Vec2(220, 152.5f));
    EXPECT_TRUE(shows(window->getTrophy(), "trophy.png"));

    // The winner is a seat index counted from zero, so 2 reads as "Player 3"; the second argument
    // is the number of ZORBs earned.
    window->display(2, 0);
    EXPECT_EQ(window->getMessageLabel()->getString(), "Player 3 won!");
    driver.runFor(1);
    EXPECT_EQ(window->getMessageLabel()->getColor(), rgb(0, 78, 255));
    EXPECT_EQ(window->getTrophy()->getColor(), rgb(0, 78, 255));
    EXPECT_TRUE(spritesShowing(*scene, "icon_zorb_big.png").empty()) << "no ZORB earned";
    EXPECT_TRUE(chimes().empty());
}

TEST_F(BattleEndWindowTest, EachZorbEarnedFliesToTheCornerOnANoteOfTheChime) {
    window->display(0, 5);
    const auto icons = spritesShowing(*scene, "icon_zorb_big.png");
    ASSERT_EQ(icons.size(), 5u);
    for (engine::Sprite* icon : icons) {
        // Every icon starts out invisible, at three times its size, over the middle of the 640 by
        // 960 screen and above the window's own order of 10000.
        EXPECT_EQ(icon->getLocalZOrder(), 999999);
        EXPECT_EQ(icon->getPosition(), engine::Vec2(320, 480));
        EXPECT_EQ(icon->getScale(), 3.0f);
        EXPECT_EQ(icon->getOpacity(), 0);
    }

    // The two short runs bracket the first note: nothing after 0.25 seconds, one note by 0.35.
    driver.runFor(0.25f);
    EXPECT_TRUE(chimes().empty());
    driver.runFor(0.1f);
    EXPECT_EQ(chimes(), std::vector<std::string>{"medias/sounds/glass_c4.ogg"});
    driver.runFor(0.7f); // the first icon has landed and fades, the others are on their way
    // The landing point is 36 units in from the right and top edges: 640 - 36 = 604 and 960 - 36 =
    // 924.
    EXPECT_EQ(icons[0]->getPosition(), engine::Vec2(604, 924));
    EXPECT_EQ(icons[0]->getScale(), 0.5f);
    EXPECT_GT(icons[0]->getOpacity(), 0);
    EXPECT_EQ(icons[4]->getOpacity(), 0) << "the last icon still waits";

    driver.runFor(2);
    // Five icons make five chime calls, but the tune has three notes, so the fourth and fifth
    // calls add nothing to this list.
    EXPECT_EQ(chimes(),
              (std::vector<std::string>{"medias/sounds/glass_c4.ogg", "medias/sounds/glass_e4.ogg",
                                        "medias/sounds/glass_a5.ogg"}));
    EXPECT_EQ(window->getChimeCount(), 5) << "two silent calls after the three notes";
    EXPECT_TRUE(spritesShowing(*scene, "icon_zorb_big.png").empty()) << "every icon has gone";
}

TEST_F(BattleEndWindowTest, ReplayAndBackReportTheirIndices) {
    window->display(1, 1);
    driver.step();
    // The tags used to find the buttons are also the indices the delegate receives: 0 for replay,
    // 1 for back.
    press(*window, 0);
    press(*window, 1);
    EXPECT_EQ(delegate.ended, (std::vector<int>{0, 1}));
}

} // namespace
