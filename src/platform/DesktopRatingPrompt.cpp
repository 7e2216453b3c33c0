/*
 * Counts significant events in a stored state and, once five are reached, asks the player for a
 * rating. A report passes through reportSignificantEvent, then a wait on the frame scheduler, then
 * ask, and ends in answered. start has to come first, because reports are ignored until the stored
 * state has been read. Counting an event and answering the question both save the state at once.
 */
#include "platform/DesktopRatingPrompt.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "files/RegularFile.h"
#include "platform/ScreenOverlayLevels.h"
#include "platform/ScreenOverlays.h"
#include "platform/ServiceDialog.h"
#include "services/FileStore.h"
#include "windows/WindowBackground.h"

#include <span>
#include <string_view>

namespace {

// Adds the slash only where it is missing: "/a" and "/a/" both give "/a/rating.txt", and an empty
// directory leaves the bare name.
std::string inDirectory(std::string directory, const char* name) {
    if (!directory.empty() && directory.back() != '/') {
        directory += '/';
    }
    return directory + name;
}

// Whether the node or one below it dims the screen behind an open window.
bool holdsOpenWindow(const engine::Node& node) {
    const auto* background = dynamic_cast<const WindowBackground*>(&node);
    if (background != nullptr && background->getShowCount() > 0) {
        return true;
    }
    // Searches depth first, so a window nested at any depth is found, and stops at the first one.
    for (const engine::Node* child : node.getChildren()) {
        if (holdsOpenWindow(*child)) {
            return true;
        }
    }
    return false;
}

} // namespace

DesktopRatingPrompt::DesktopRatingPrompt(ScreenOverlays& overlays, std::string writablePath)
    : overlays(overlays), statePath(inDirectory(std::move(writablePath), stateFile)) {}

DesktopRatingPrompt::~DesktopRatingPrompt() {
    // The waiting update holds a pointer to this object, so it must not outlive it.
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    overlays.remove(dialog.get());
}

void DesktopRatingPrompt::start() {
    // Anything but a small regular file (a folder, a pipe, a huge file) reads as no state.
    const std::vector<unsigned char> bytes =
        readRegularFile(statePath, RatingPromptState::largestFile).bytes;
    state = RatingPromptState::decode(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
        eventsBeforePrompt);
    started = true;
}

void DesktopRatingPrompt::reportSignificantEvent() {
    // While the question waits or is on screen further events are not counted, and after a final
    // answer none are.
    if (!started || state.answer != RatingPromptState::Answer::None || dialog || waiting) {
        return;
    }
    // The fifth event is saved before the question is answered. If the run ends in between, a
    // count read back as 5 skips this step and the next event asks again.
    if (state.significantEvents < eventsBeforePrompt) {
        ++state.significantEvents;
        save();
    }
    if (state.significantEvents >= eventsBeforePrompt) {
        askWhenNothingIsOpen();
    }
}

// A level's win is counted just before its window opens, so the question waits at least until
// the next frame.
void DesktopRatingPrompt::askWhenNothingIsOpen() {
    // Set until the question is put, so that another report cannot start a second wait.
    waiting = true;
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    scheduler.scheduleUpdate(
        this, 0,
        [this, &scheduler](float) {
            const engine::Scene* screen = engine::Director::getInstance().getRunningScene();
            if (overlays.hasModal() || (screen != nullptr && holdsOpenWindow(*screen))) {
                return;
            }
            // Without this the update would go on every frame and ask again once the dialog had
            // closed.
            scheduler.unscheduleUpdate(this);
            waiting = false;
            ask();
        },
        false);
}

void DesktopRatingPrompt::ask() {
    // The buttons stand in the order of the Choice values, so a button's index is the choice that
    // answered receives.
    dialog.reset(ServiceDialog::create({texts.title,
                                        texts.message,
                                        {texts.cancelButton, texts.laterButton, texts.rateButton},
                                        Later}));
    dialog->onChoice = [this](int choice) {
        overlays.remove(dialog.get());
        dialog.reset();
        answered(choice);
    };
    overlays.show(dialog.get(), dialogOverlayLevel, true);
}

void DesktopRatingPrompt::answered(int choice) {
    switch (choice) {
    case Rate:
        state.answer = RatingPromptState::Answer::Rated;
        break;
    case Cancel:
        state.answer = RatingPromptState::Answer::Declined;
        break;
    default:
        // Starting from zero means five more events before the next question.
        state.significantEvents = 0;
        break;
    }
    // Saved before the listener is told, so the answer is stored whatever the listener does next.
    save();
    if (choice == Rate && listener != nullptr) {
        listener->playerChoseToRate();
    }
}

void DesktopRatingPrompt::save() const {
    const std::string text = state.encode();
    FileStore::replaceWhole(
        statePath, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}
