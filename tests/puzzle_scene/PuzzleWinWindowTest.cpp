/*
 * Tests the win window by itself, placed in a bare scene without a puzzle screen behind it.
 * display() fills in the title, rank picture, remark and statistics, then sends one icon per
 * earned ZORB to the top right corner, each start with a step of the chime. The icons are looked
 * up in the whole scene, because they go on flying after the window is removed, while the chime
 * ends with it. Time is moved by hand, so each check sits at a known moment of the flight.
 */
#include "windows/PuzzleWinWindow.h"

#include "PuzzleSceneFixture.h"
#include "engine/core/RefPtr.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

class PuzzleWinWindowTest : public PuzzleSceneTest {
protected:
    PuzzleWinWindow& open() {
        // The scene takes the window as a child; the member is a plain pointer and does not keep
        // it alive.
        window = PuzzleWinWindow::create();
        window->setPosition(320, 480);
        scene->addChild(window, 10000);
        return *window;
    }
    std::vector<engine::Sprite*> rewardIcons() const {
        // Finds the icons present now, so the list is empty both before a reward and after the
        // last one has faded.
        return spritesShowing(*scene, "icon_zorb_big.png");
    }
    std::vector<std::string> chimes() const {
        // Keeps the notes in the order they were played and leaves out other sounds, such as those
        // of buttons.
        std::vector<std::string> notes;
        std::copy_if(
            audio.played.begin(), audio.played.end(), std::back_inserter(notes),
            [](const std::string& sound) { return sound.find("glass_") != std::string::npos; });
        return notes;
    }

    PuzzleWinWindow* window = nullptr;
};

TEST_F(PuzzleWinWindowTest, NamesTheLevelAndShowsTheRankAndTheStatistics) {
    PuzzleWinWindow& win = open();
    EXPECT_EQ(win.getSize(), engine::Size(460, 420));
    EXPECT_EQ(win.getContentRect(), engine::Rect(11, 11, 438, 346));
    // The title number is pack * 100 + level + 1, so pack 2 and level 14 give 215. The next values
    // are 3 attempts, 1 power-up and a reward of 0.
    win.display(2, 14, 3, 1, 0, PuzzleWinWindow::Genius, "");
    EXPECT_EQ(win.getTitleLabel()->getString(), "#215");
    EXPECT_TRUE(shows(win.getRankPicture(), "genius.png"));
    const std::vector<std::string> remarks{"Such a genius!", "Are you... Einstein?",
                                           "This game is too easy for you!"};
    // The remark is one of several for the rank, so any from the list will do.
    EXPECT_NE(std::find(remarks.begin(), remarks.end(), win.getMessageLabel()->getString()),
              remarks.end());
    EXPECT_EQ(win.getStatsLabel()->getString(), "Attempts: 3\nPower-Ups: 1");
    EXPECT_EQ(win.getStatsLabel()->getStringNumLines(), 2);

    EXPECT_EQ(win.getMessageLabel()->getPosition(), Vec2(230, 337));
    EXPECT_EQ(win.getStatsLabel()->getPosition(), Vec2(324, 191));
    EXPECT_EQ(win.getRankPicture()->getPosition(), Vec2(105, 191));
    EXPECT_EQ(win.getReplayButton()->getPosition(), Vec2(44, 44));
    EXPECT_EQ(win.getNextButton()->getPosition(), Vec2(409, 44));
    EXPECT_EQ(win.getShareButton()->getPosition(), Vec2(230, 44));

    // Shown again, the window keeps one rank picture only.
    win.display(0, 0, 1, 0, 0, PuzzleWinWindow::Rock, "\nLevel-up!");
    EXPECT_EQ(win.getTitleLabel()->getString(), "#1");
    EXPECT_TRUE(shows(win.getRankPicture(), "rock.png"));
    EXPECT_EQ(spritesShowing(*win.getFrameSprite(), "genius.png").size(), 0u);
    EXPECT_EQ(win.getStatsLabel()->getString(), "Attempts: 1\nPower-Ups: 0\n\nLevel-up!");

    driver.runFor(1);
    // A reward of 0 sends no icon and plays no note, even with a second to do so.
    EXPECT_TRUE(rewardIcons().empty());
    EXPECT_TRUE(chimes().empty());
}

TEST_F(PuzzleWinWindowTest, EachEarnedZorbFliesToTheCornerOnANoteOfTheChime) {
    PuzzleWinWindow& win = open();
    win.display(0, 4, 1, 0, 5, PuzzleWinWindow::Alien, "");
    const auto icons = rewardIcons();
    ASSERT_EQ(icons.size(), 5u);
    for (const engine::Sprite* icon : icons) {
        // All five start invisible at the centre of the window, three times their size.
        EXPECT_EQ(icon->getPosition(), Vec2(320, 480));
        EXPECT_FLOAT_EQ(icon->getScale(), 3);
        EXPECT_EQ(icon->getOpacity(), 0);
        EXPECT_EQ(icon->getLocalZOrder(), 999999);
    }

    // The icons start at 0.3 s, 0.6 s and so on up to 1.5 s. These two waits, to 0.25 s and 0.35
    // s, fall on either side of the first.
    driver.runFor(0.25f);
    EXPECT_TRUE(chimes().empty());
    driver.runFor(0.1f);
    EXPECT_EQ(chimes(), std::vector<std::string>{"medias/sounds/glass_c4.ogg"});
    EXPECT_GT(icons[0]->getOpacity(), 0);
    EXPECT_EQ(icons[1]->getOpacity(), 0) << "the next one waits its turn";

    // The window goes; its flying ZORBs land all the same.
    engine::RefPtr<engine::Sprite> last(icons[4]);
    driver.runFor(0.3f);
    // At 0.65 s two notes have played and the third is due at 0.9 s. The window may be gone from
    // here on, so nothing below reads it.
    win.removeFromParent();
    // It waits 1.5 s and flies 0.7 s, then fades out over 0.2 s.
    driver.runFor(1.65f);
    // The clock is at 2.3 s: the icon arrived at 1.5 + 0.7 = 2.2 s and is halfway through its
    // fade. The corner point is 36 in from the right and from the top of the 640 by 960 screen.
    EXPECT_EQ(last->getPosition(), Vec2(604, 924));
    EXPECT_FLOAT_EQ(last->getScale(), 0.5f);
    EXPECT_GT(last->getOpacity(), 0);
    driver.runFor(0.2f);
    EXPECT_TRUE(rewardIcons().empty());
    EXPECT_EQ(chimes(), (std::vector<std::string>{"medias/sounds/glass_c4.ogg",
                                                  "medias/sounds/glass_e4.ogg"}))
        << "the chime stopped with the window";
}

TEST_F(PuzzleWinWindowTest, TheChimeRisesThreeNotesAndThenStaysSilent) {
    PuzzleWinWindow& win = open();
    win.display(0, 4, 1, 0, 5, PuzzleWinWindow::Alien, "");
    driver.runFor(2.5f);
    // The count goes on to 5 though there are three notes: the fourth and fifth steps are counted
    // but make no sound.
    EXPECT_EQ(win.getChimeCount(), 5);
    EXPECT_EQ(chimes(),
              (std::vector<std::string>{"medias/sounds/glass_c4.ogg", "medias/sounds/glass_e4.ogg",
                                        "medias/sounds/glass_a5.ogg"}));

    audio.played.clear();
    // A new display starts the count again, so its single ZORB sounds the lowest note and not a
    // silent sixth step.
    win.display(0, 4, 1, 0, 1, PuzzleWinWindow::Student, "");
    EXPECT_EQ(rewardIcons().size(), 1u);
    driver.runFor(1);
    EXPECT_EQ(win.getChimeCount(), 1);
    EXPECT_EQ(chimes(), std::vector<std::string>{"medias/sounds/glass_c4.ogg"});
}

} // namespace
