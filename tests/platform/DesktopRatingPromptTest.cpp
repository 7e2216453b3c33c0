/*
 * Drives the rating question as a player would: won battles counted by ConfigManager reach the
 * prompt, the prompt opens a dialog among the overlays, and a tapped button answers it and may pay
 * out hints. A new run of the game is imitated by building both objects again over the same
 * writable folder, so only what was saved there carries over. Time passes only when the driver
 * runs frames, so tests can arrange several things before the prompt gets a chance to react. The
 * last test checks the saved text form by itself.
 */
#include "platform/DesktopRatingPrompt.h"

#include "PlatformFixture.h"
#include "engine/media/nodes/Label.h"
#include "platform/ServiceDialog.h"
#include "services/ConfigManager.h"
#include "windows/DialogWindow.h"
#include "windows/WindowBackground.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class DesktopRatingPromptTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        startPrompt();
    }
    void TearDown() override {
        // The game holds a plain pointer to the prompt, and the prompt was built on the fixture's
        // overlays, so they go in this order, before the fixture itself is torn down.
        game.reset();
        prompt.reset();
        PlatformFixture::TearDown();
    }

    // The prompt as a new run of the game starts it, with the game listening.
    void startPrompt() {
        // The old game must go before its prompt is replaced, or it would be left pointing at a
        // destroyed one.
        game.reset();
        prompt = std::make_unique<DesktopRatingPrompt>(overlays, writablePath);
        prompt->setTexts({"FREE ZORBs!", "Rate this app to support us and win FREE ZORBs!",
                          "No thanks.", "Rate NOW!", "Maybe later..."});
        prompt->start();
        ConfigPlatform platform;
        platform.writablePath = writablePath;
        platform.rating = prompt.get();
        game = std::make_unique<ConfigManager>(platform);
    }

    // Counts all the events before any frame runs, then gives the prompt 0.3 seconds to open its
    // dialog.
    void significantEvents(int count) {
        for (int i = 0; i < count; ++i) {
            game->increaseBattleCount(true);
        }
        driver.runFor(0.3f);
    }

    void answer(DesktopRatingPrompt::Choice choice) {
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_NE(prompt->getDialog(), nullptr);
        tap(windowButton(*prompt->getDialog()->getWindow(), choice));
        EXPECT_EQ(prompt->getDialog(), nullptr);
    }

    std::unique_ptr<DesktopRatingPrompt> prompt;
    std::unique_ptr<ConfigManager> game;
};

std::vector<std::string> captionsOf(const Window& window) {
    return window.getButtonCaptions();
}

TEST_F(DesktopRatingPromptTest, AsksAfterFiveSignificantEventsWithTheGamesTexts) {
    significantEvents(DesktopRatingPrompt::eventsBeforePrompt - 1);
    EXPECT_EQ(prompt->getDialog(), nullptr);
    significantEvents(1);
    ASSERT_NE(prompt->getDialog(), nullptr);
    const DialogWindow& window = *prompt->getDialog()->getWindow();
    EXPECT_EQ(window.getTitleLabel()->getString(), "FREE ZORBs!");
    EXPECT_EQ(window.getTextLabel()->getString(),
              "Rate this app to support us and win FREE ZORBs!");
    // The buttons stand in another order than the texts were given in: the "later" text is passed
    // last but shown in the middle.
    EXPECT_EQ(captionsOf(window),
              (std::vector<std::string>{"No thanks.", "Maybe later...", "Rate NOW!"}));
}

TEST_F(DesktopRatingPromptTest, WaitsUntilNoWindowOfTheGameAndNoOtherServiceIsOpen) {
    // The fifth win opens its win window in the same frame that counts it.
    WindowBackground* dimming = WindowBackground::create();
    screen->addChild(dimming);
    significantEvents(DesktopRatingPrompt::eventsBeforePrompt - 1);
    // The fifth event is counted directly, not through significantEvents, because that helper runs
    // frames and the question could open before the window is shown.
    game->increaseBattleCount(true);
    dimming->show();
    driver.runFor(0.5f);
    EXPECT_EQ(prompt->getDialog(), nullptr) << "the question would cover the win window";

    engine::Node* fullScreenAd = engine::Node::create();
    // No frame runs between showing the advertisement and hiding the window, so the prompt never
    // meets a clear screen in between.
    overlays.show(fullScreenAd, 1, true);
    dimming->hide();
    driver.runFor(0.5f);
    EXPECT_EQ(prompt->getDialog(), nullptr) << "nor may it cover an advertisement";

    overlays.remove(fullScreenAd);
    // A single frame is enough once nothing is in the way: the waiting question opens without a
    // further event.
    driver.step();
    ASSERT_NE(prompt->getDialog(), nullptr);
    // The count stays at its limit while the question is open; opening it does not start the count
    // again.
    EXPECT_EQ(prompt->getState().significantEvents, DesktopRatingPrompt::eventsBeforePrompt);
    driver.runFor(0.3f);
    answer(DesktopRatingPrompt::Later);
}

TEST_F(DesktopRatingPromptTest, RatingPaysTenZorbsOnceForGood) {
    const int zorbs = game->getHintsNbr();
    significantEvents(DesktopRatingPrompt::eventsBeforePrompt);
    answer(DesktopRatingPrompt::Rate);
    EXPECT_EQ(game->getHintsNbr(), zorbs + 10);

    // Twenty events are four times the limit, so a missing dialog cannot come from too few events.
    significantEvents(20);
    EXPECT_EQ(prompt->getDialog(), nullptr);
    startPrompt();
    significantEvents(20);
    EXPECT_EQ(prompt->getDialog(), nullptr) << "asked again in a later run";
    // Neither the further events nor the restart may pay the ten a second time.
    EXPECT_EQ(game->getHintsNbr(), zorbs + 10);
}

TEST_F(DesktopRatingPromptTest, LaterAsksAgainFiveEventsOnAndNoThanksNeverAgain) {
    const int zorbs = game->getHintsNbr();
    significantEvents(DesktopRatingPrompt::eventsBeforePrompt);
    answer(DesktopRatingPrompt::Later);
    // Four events stay one short of the limit. After the restart a single one completes the five,
    // which works only if the four were saved and read back.
    significantEvents(DesktopRatingPrompt::eventsBeforePrompt - 1);
    EXPECT_EQ(prompt->getDialog(), nullptr);
    startPrompt();
    significantEvents(1);
    ASSERT_NE(prompt->getDialog(), nullptr) << "the count went on in the next run";
    driver.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(prompt->getDialog(), nullptr) << "the back key asks later";
    EXPECT_EQ(prompt->getState().significantEvents, 0);

    // The back key set the count to 0, so the full five are needed before the question returns.
    significantEvents(DesktopRatingPrompt::eventsBeforePrompt);
    answer(DesktopRatingPrompt::Cancel);
    startPrompt();
    significantEvents(20);
    EXPECT_EQ(prompt->getDialog(), nullptr);
    // Putting the question off and declining it both leave the hints as they were.
    EXPECT_EQ(game->getHintsNbr(), zorbs);
}

// A folder by the prompt's file name once aborted the game's start; a pipe would have held it
// for ever. Each reads as no state; a file far larger than any state is not read either.
TEST_F(DesktopRatingPromptTest, WhatIsNoStateFileCountsFromNothing) {
    const std::string path = writablePath + "/" + DesktopRatingPrompt::stateFile;
    const std::function<void()> makers[] = {
        [&] { std::filesystem::create_directory(path); },
        [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
        [&] {
            // If this file were read, its count of 4 and the one event below would make five and
            // open the dialog. The stream closes at the end of the statement, so the text is on
            // disk before the file is stretched to one byte over the limit.
            std::ofstream(path) << "events 4\n";
            std::filesystem::resize_file(path, RatingPromptState::largestFile + 1);
        },
    };
    for (const auto& make : makers) {
        // Removes what the round before left at this path, whether folder, pipe or file; otherwise
        // the next maker could not create its own.
        std::filesystem::remove_all(path);
        make();
        startPrompt();
        EXPECT_EQ(prompt->getState().significantEvents, 0);
        significantEvents(1);
        EXPECT_EQ(prompt->getDialog(), nullptr);
    }
}

TEST(RatingPromptState, ReadsWhatItWroteAndDefaultsWhatItCannotRead) {
    struct Case {
        const char* text;
        int events;
        RatingPromptState::Answer answer;
    };
    using Answer = RatingPromptState::Answer;
    // Each field falls back by itself: a missing or unknown answer reads as None, and a missing
    // count as 0. A count above the limit is cut to it, so 99 gives 5, but one that is not wholly
    // a number or is too large to hold gives 0: "2x" is not read as 2, and the twenty-digit count
    // is not cut to 5.
    const Case cases[] = {
        {"events 3\nanswer rated\n", 3, Answer::Rated},
        {"answer declined", 0, Answer::Declined},
        {"events 99\nanswer none\n", 5, Answer::None},
        {"events -4\n", 0, Answer::None},
        {"events 2x\nanswer maybe\n", 0, Answer::None},
        {"events 99999999999999999999\n", 0, Answer::None},
        {"", 0, Answer::None},
    };
    for (const Case& c : cases) {
        const RatingPromptState state = RatingPromptState::decode(c.text, 5);
        EXPECT_EQ(state.significantEvents, c.events) << c.text;
        EXPECT_EQ(state.answer, c.answer) << c.text;
    }
    // A count of 4 lies below the limit of 5, so it must come back unchanged rather than cut.
    const RatingPromptState written{4, Answer::Declined};
    const RatingPromptState read = RatingPromptState::decode(written.encode(), 5);
    EXPECT_EQ(read.significantEvents, 4);
    EXPECT_EQ(read.answer, Answer::Declined);
}

} // namespace
