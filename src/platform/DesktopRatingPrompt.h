#pragma once

#include "engine/core/RefPtr.h"
#include "platform/RatingPromptState.h"
#include "services/RatingPrompt.h"

class ScreenOverlays;
class ServiceDialog;

// The desktop's rating prompt: after a number of significant events it asks, in one of the
// game's windows, whether the player will rate the game, with the three buttons the game gave
// it. It asks on the first frame on which none of the game's windows (a won level's window, for
// one) and no other service's screen is open, so that it never covers them. "Rate" is reported to
// the game and "No thanks" ends the asking, both for good; "Later" (also the back key) starts the
// count again. The count and the answer outlive the run of the game, in a small file of the
// writable directory.
class DesktopRatingPrompt : public RatingPrompt {
public:
    static constexpr int eventsBeforePrompt = 5;
    static constexpr const char* stateFile = "rating.txt";
    enum Choice { Cancel = 0, Later = 1, Rate = 2 };

    DesktopRatingPrompt(ScreenOverlays& overlays, std::string writablePath);
    DesktopRatingPrompt(const DesktopRatingPrompt&) = delete;
    DesktopRatingPrompt& operator=(const DesktopRatingPrompt&) = delete;
    ~DesktopRatingPrompt() override;

    void setTexts(const Texts& given) override { texts = given; }
    // Reads what the earlier runs of the game left.
    void start() override;
    void setListener(RatingListener* receiver) override { listener = receiver; }
    void reportSignificantEvent() override;

    const RatingPromptState& getState() const { return state; }
    // The prompt on screen, if any.
    ServiceDialog* getDialog() const { return dialog.get(); }

private:
    void askWhenNothingIsOpen();
    void ask();
    void answered(int choice);
    void save() const;

    ScreenOverlays& overlays;
    std::string statePath;
    Texts texts;
    RatingListener* listener = nullptr;
    bool started = false;
    bool waiting = false;
    RatingPromptState state;
    engine::RefPtr<ServiceDialog> dialog;
};
