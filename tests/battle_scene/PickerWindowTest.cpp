/*
 * Opens the sound and shape pickers over a scene, as a screen would, and drives them with
 * simulated touches. A touch on an entry either reports the item to the delegate or, if the item
 * is locked, opens a HintWindow inside the picker that asks for ZORBs; the report then waits until
 * the item is paid for. RecordingDelegate stands in for the screen and keeps what it is told. The
 * ZORB balance and the unlocked items live in config(), so a test that depends on the balance sets
 * it before it opens its picker.
 */
#include "BattleFixture.h"
#include "audio/MusicSoundManager.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "model/PlayerAtom.h"
#include "windows/HintWindow.h"
#include "windows/PickShapeWindow.h"
#include "windows/PickSoundWindow.h"
#include "windows/WindowBackground.h"
#include "windows/WindowOpening.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The defaulted comparison looks at the window's address, the index and the phase, so a whole list
// of reports can be compared in one check.
struct Report {
    Window* window;
    int index;
    engine::TouchPhase kind;
    bool operator==(const Report&) const = default;
};

// Keeps every report in the order it came in and filters nothing, so a test can check both the
// order and the number of calls.
class RecordingDelegate : public WindowDelegate {
public:
    void windowButtonClicked(Window* window, int index, engine::TouchPhase kind) override {
        reports.push_back({window, index, kind});
    }
    std::vector<Report> reports;
};

// A picker opened over the screen the way the battle setup opens it.
class PickerWindowTest : public BattleFixture {
protected:
    // Works for any window with a static create that openWindow accepts. Each call makes a
    // background of its own, so two pickers can be open in one test.
    template <class Picker>
    Picker* openPicker() {
        background = WindowBackground::create();
        scene->addChild(background, 9999);
        Picker* picker = Picker::create();
        openWindow(*scene, *picker, *background, &delegate, engine::Vec2(320, 480));
        // The window gets 0.3 s of frames to open before it is handed back, so callers measure and
        // touch it afterwards.
        driver.runFor(0.3f);
        return picker;
    }

    // Where a finger goes down on the item's entry.
    static engine::Vec2 entryPoint(const PickerWindow& picker, int item) {
        // The middle of the entry is converted to world space at the time of the call, so a point
        // taken before the list scrolls no longer fits afterwards.
        const engine::Node* entry = picker.getItemList()->getItem(item);
        const engine::Size& size = entry->getContentSize();
        return entry->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    // Presses and releases on one point, with a frame after each, so that the list sees a tap and
    // not a drag. The item must lie where it can be touched without scrolling.
    void chooseEntry(const PickerWindow& picker, int item) {
        const engine::Vec2 point = entryPoint(picker, item);
        driver.touchBegan(point);
        driver.step();
        driver.touchEnded(point);
        driver.step();
    }

    // Leaves out the reports of a finger going down, so what remains is what was really chosen; it
    // is empty if nothing was.
    std::vector<Report> endedReports() const {
        std::vector<Report> ended;
        std::copy_if(delegate.reports.begin(), delegate.reports.end(), std::back_inserter(ended),
                     [](const Report& r) { return r.kind == engine::TouchPhase::Ended; });
        return ended;
    }

    // Belongs to the picker opened last; an earlier picker's background is reached through its
    // getWindowBackground.
    WindowBackground* background = nullptr;
    RecordingDelegate delegate;
};

TEST_F(PickerWindowTest, EachPickerListsItsCatalogueWithTheLockedItemsFaded) {
    MusicSoundManager& music = *MusicSoundManager::getSingletonPtr();
    PickerWindow* sounds = openPicker<PickSoundWindow>();
    PickerWindow* shapes = openPicker<PickShapeWindow>();
    // names and icons hold two expected values, for items 0 and 2. firstLocked is the index from
    // which the items are locked: 2 for sounds, so item 2 is locked there, and 3 for shapes, so it
    // is not.
    struct Case {
        PickerWindow* picker;
        const char* title;
        int count;
        std::vector<std::string> names;
        std::vector<std::string> icons;
        int firstLocked;
    };
    const Case cases[] = {
        {sounds,
         "Pick a sound",
         music.getInstrumentNbr(),
         {music.getInstrumentName(MusicSoundManager::Piano),
          music.getInstrumentName(MusicSoundManager::Drums)},
         {music.getInstrumentIcon(MusicSoundManager::Piano),
          music.getInstrumentIcon(MusicSoundManager::Drums)},
         2},
        {shapes,
         "Pick a shape",
         PlayerAtom::getShapeNbr(),
         {PlayerAtom::getShapeName(PlayerAtom::ShapeNormal),
          PlayerAtom::getShapeName(PlayerAtom::ShapeNumber)},
         {PlayerAtom::getShapeIcon(PlayerAtom::ShapeNormal),
          PlayerAtom::getShapeIcon(PlayerAtom::ShapeNumber)},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.picker->getTitleLabel()->getString(), c.title);
        EXPECT_TRUE(c.picker->isTitleVisible());
        EXPECT_EQ(c.picker->getSize(), engine::Size(600, 768));
        // The button sits 23 short of the window's width and height: 600 - 577 and 768 - 745.
        EXPECT_EQ(c.picker->getCloseButton()->getPosition(), engine::Vec2(577, 745));
        const engine::Rect& content = c.picker->getContentRect();
        EXPECT_EQ(c.picker->getItemList()->getPosition(), content.origin);
        EXPECT_EQ(c.picker->getItemList()->getContentSize(), content.size);

        const auto& entries = c.picker->getItemList()->getItems();
        // Must stop the test when it fails, since the loops below index the entries up to this
        // count.
        ASSERT_EQ(static_cast<int>(entries.size()), c.count);
        for (int item = 0; item < c.count; ++item) {
            EXPECT_EQ(entries[static_cast<std::size_t>(item)]->getTag(), item);
            EXPECT_EQ(entries[static_cast<std::size_t>(item)]->getOpacity(),
                      item < c.firstLocked ? 255 : 128)
                << item;
        }
        // The first entry and the one two below it: name and icon.
        for (int i = 0; i < 2; ++i) {
            // i = 0 and 1 give items 0 and 2. With the two catalogues this meets both a locked and
            // an unlocked entry, and so both label positions.
            const engine::Node* entry = entries[static_cast<std::size_t>(2 * i)];
            const engine::Node* button = entry->getChildByName("Button");
            ASSERT_NE(button, nullptr);
            const auto* name =
                dynamic_cast<const engine::Label*>(button->getChildByName("ButtonLabel"));
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->getString(), c.names[static_cast<std::size_t>(i)]);
            // A locked entry's name leaves room for its padlock and price.
            EXPECT_EQ(name->getPosition(),
                      engine::Vec2(2 * i < c.firstLocked ? 318.5f : 286.0f, 60.5f));
            bool iconShown = false;
            for (const engine::Node* part : button->getChildren()) {
                // The item's icon is the first child of a frame sprite, so the frame is looked for
                // first, and front() is only called once it is known to have a child.
                if (shows(part, "main_menu_icon.png") && !part->getChildren().empty()) {
                    iconShown =
                        shows(part->getChildren().front(), c.icons[static_cast<std::size_t>(i)]);
                }
            }
            EXPECT_TRUE(iconShown) << c.icons[static_cast<std::size_t>(i)];
        }
    }
}

TEST_F(PickerWindowTest, AnUnlockedItemIsReportedAtOnceAndSoundsItsNote) {
    PickSoundWindow* picker = openPicker<PickSoundWindow>();
    const auto& bellNotes =
        MusicSoundManager::getSingletonPtr()->getInstrumentNotes(MusicSoundManager::Bell);
    // Opening the picker may have played sounds already, so everything is judged from this
    // position on.
    const std::size_t before = audio.played.size();
    chooseEntry(*picker, MusicSoundManager::Bell);
    // Exactly two sounds: one more would mean a second click or note, and one fewer would put the
    // index below out of range.
    ASSERT_EQ(audio.played.size(), before + 2);
    EXPECT_EQ(audio.played[before], "medias/sounds/kick.ogg") << "a click as the finger goes down";
    EXPECT_NE(std::find(bellNotes.begin(), bellNotes.end(), audio.played[before + 1]),
              bellNotes.end())
        << "a note of the bell once it is chosen";
    // The whole list is compared, so a second report of the same choice would fail here too.
    EXPECT_EQ(endedReports(),
              (std::vector<Report>{{picker, MusicSoundManager::Bell, engine::TouchPhase::Ended}}));
    EXPECT_EQ(picker->getHintWindow(), nullptr);
}

TEST_F(PickerWindowTest, DraggingTheListPlaysNoNoteOfTheEntriesItPasses) {
    PickSoundWindow* picker = openPicker<PickSoundWindow>();
    const engine::Vec2 start = entryPoint(*picker, MusicSoundManager::Trumpet);
    const std::size_t before = audio.played.size();
    driver.touchBegan(start);
    driver.step();
    // Ten moves of 20 carry the finger 200 from where it went down, one move to a frame, so the
    // list can follow it as a drag.
    for (int step = 1; step <= 10; ++step) {
        driver.touchMoved(start + engine::Vec2(0, 20.0f * step));
        driver.step();
    }
    driver.touchEnded(start + engine::Vec2(0, 200));
    driver.runFor(0.5f);
    // The click of the finger going down is allowed, and so is silence: the loop passes if nothing
    // was played at all.
    for (std::size_t i = before; i < audio.played.size(); ++i) {
        EXPECT_EQ(audio.played[i], "medias/sounds/kick.ogg") << "a note while dragging";
    }
    // Neither a report nor, below, a question may follow; either would mean that the release was
    // taken for a tap.
    EXPECT_TRUE(endedReports().empty());
    EXPECT_EQ(picker->getHintWindow(), nullptr) << "a drag chooses nothing";
}

TEST_F(PickerWindowTest, TheSeatsItemIsTickedAndALockedOneShowsItsPadlockUntilUnlocked) {
    // Brings the balance to exactly 40 whatever it was before; the difference may be negative.
    config().addHints(40 - config().getHintsNbr());
    PickShapeWindow* picker = openPicker<PickShapeWindow>();
    picker->setCurrentItem(PlayerAtom::ShapeNumber);
    // Looks the mark up anew on each call, so the checks after the unlocking do not rest on a
    // pointer taken before it. The name must exist, since the result is used without a null check.
    const auto part = [picker](int item, const char* name) {
        return picker->getItemList()->getItem(item)->getChildByName("Button")->getChildByName(name);
    };
    EXPECT_TRUE(part(PlayerAtom::ShapeNumber, "Current")->isVisible());
    EXPECT_FALSE(part(PlayerAtom::ShapeNormal, "Current")->isVisible());
    EXPECT_FALSE(part(PlayerAtom::ShapeNumber, "Lock")->isVisible());
    EXPECT_TRUE(part(PlayerAtom::ShapeBiology, "Lock")->isVisible());
    EXPECT_TRUE(part(PlayerAtom::ShapeBiology, "Price")->isVisible());
    // The name makes room for the marks.
    const auto* name =
        dynamic_cast<const engine::Label*>(part(PlayerAtom::ShapeBiology, "ButtonLabel"));
    // The name's right edge, its middle plus half its width, has to end before the padlock begins.
    EXPECT_LT(name->getPosition().x + name->getDimensions().width / 2,
              part(PlayerAtom::ShapeBiology, "Lock")->getBoundingBox().getMinX());

    chooseEntry(*picker, PlayerAtom::ShapeBiology);
    driver.runFor(0.3f);
    press(*picker->getHintWindow()->getYesButton());
    // The marks are checked one frame after the purchase, not in the same moment.
    driver.step();
    EXPECT_FALSE(part(PlayerAtom::ShapeBiology, "Lock")->isVisible());
    EXPECT_FALSE(part(PlayerAtom::ShapeBiology, "Price")->isVisible());
}

TEST_F(PickerWindowTest, ALockedItemIsUnlockedForThirtyZorbs) {
    config().addHints(40 - config().getHintsNbr());
    PickShapeWindow* picker = openPicker<PickShapeWindow>();
    const int clicks = countOf("medias/sounds/kick.ogg");
    chooseEntry(*picker, PlayerAtom::ShapeBiology);
    // One click and no second sound of that name, although the item is locked: the click belongs
    // to the touch and not to the choice.
    EXPECT_EQ(countOf("medias/sounds/kick.ogg"), clicks + 1) << "shapes click as they are touched";
    HintWindow* question = picker->getHintWindow();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getParent(), picker);
    EXPECT_EQ(question->getPosition(), engine::Vec2(0, 0));
    // The choice is held back while the question is open and is reported only once it has been
    // paid for.
    EXPECT_TRUE(endedReports().empty());
    driver.runFor(0.3f);
    EXPECT_EQ(question->getMessageLabel()->getString(), "Use 30 ZORBs?");
    EXPECT_EQ(question->getHintAmount(), 30);

    // While the question is open the list below takes no touch, and no second
    // question opens.
    chooseEntry(*picker, PlayerAtom::ShapeNormal);
    // Asks for a second question directly, past the blocked list. The first one must stay, and the
    // background must still count a single showing, or closing the question once would not hide it
    // again.
    picker->showHintWindow(30);
    EXPECT_EQ(picker->getHintWindow(), question);
    EXPECT_EQ(picker->getWindowBackground()->getShowCount(), 1);
    EXPECT_TRUE(endedReports().empty());

    // The answer closes the question, so its pointer is not used after this. The price is taken
    // from the balance, 40 - 30 = 10, the item is unlocked, and the report that was held back goes
    // out.
    press(*question->getYesButton());
    EXPECT_EQ(picker->getHintWindow(), nullptr);
    EXPECT_EQ(config().getHintsNbr(), 10);
    EXPECT_TRUE(config().isShapeUnlocked(PlayerAtom::ShapeBiology));
    EXPECT_EQ(endedReports(),
              (std::vector<Report>{{picker, PlayerAtom::ShapeBiology, engine::TouchPhase::Ended}}));
    // The faded entry is brought back to full opacity by the next frame.
    driver.step();
    EXPECT_EQ(picker->getItemList()->getItem(PlayerAtom::ShapeBiology)->getOpacity(), 255);
}

TEST_F(PickerWindowTest, WithTooFewZorbsTheQuestionOnlyOffersWaysToEarnThem) {
    // One ZORB short of the price of 30, so the boundary itself is tested.
    config().addHints(29 - config().getHintsNbr());
    PickSoundWindow* picker = openPicker<PickSoundWindow>();
    chooseEntry(*picker, MusicSoundManager::Drums);
    HintWindow* question = picker->getHintWindow();
    ASSERT_NE(question, nullptr);
    driver.runFor(0.3f);
    EXPECT_EQ(question->getMessageLabel()->getString(), "30 ZORBs are required!");
    EXPECT_FALSE(question->getYesButton()->isVisible());

    // Closing is a refusal: no ZORBs are spent, the item stays locked and the delegate hears
    // nothing.
    press(*question->getCloseButton());
    EXPECT_EQ(picker->getHintWindow(), nullptr);
    EXPECT_FALSE(config().isInstrumentUnlocked(MusicSoundManager::Drums));
    EXPECT_EQ(config().getHintsNbr(), 29);
    EXPECT_TRUE(endedReports().empty());
    // The background needs time to disappear after the question has gone, so it is checked only
    // after 0.6 s.
    driver.runFor(0.6f);
    EXPECT_FALSE(picker->getWindowBackground()->isVisible());
}

// Unlike the item checks, this one looks at the unfiltered reports, because the finger going down
// counts as well. The index -1 keeps the button apart from item 0.
TEST_F(PickerWindowTest, TheCloseButtonReportsEveryTouchWithIndexMinusOne) {
    PickShapeWindow* picker = openPicker<PickShapeWindow>();
    press(*picker->getCloseButton());
    ASSERT_EQ(delegate.reports.size(), 2u);
    EXPECT_EQ(delegate.reports[0], (Report{picker, -1, engine::TouchPhase::Began}));
    EXPECT_EQ(delegate.reports[1], (Report{picker, -1, engine::TouchPhase::Ended}));
}

} // namespace
