/*
 * Counts taps made by a set number of fingers within one time-out and reports through the
 * callback. The first touch starts an attempt, movement or an extra finger can fail it, and each
 * ending is counted until enough taps are in. Every outcome goes through reset, which calls the
 * callback and then clears the attempt, so state must be set before it. Zero required touches is a
 * mode of its own: each new touch starts afresh and any single one can make the tap.
 */
#include "input/TapGestureRecognizer.h"

#include "engine/core/Touch.h"

#include <algorithm>

namespace {

// 10 units, squared.
constexpr float nearDistanceSquared = 100;

} // namespace

TapGestureRecognizer* TapGestureRecognizer::create(std::uint32_t numberOfTouchesRequired,
                                                   std::uint32_t numberOfTapsRequired,
                                                   float maximumDuration) {
    auto* recognizer =
        new TapGestureRecognizer(numberOfTouchesRequired, numberOfTapsRequired, maximumDuration);
    if (!recognizer->init()) {
        delete recognizer;
        return nullptr;
    }
    recognizer->autorelease();
    return recognizer;
}

TapGestureRecognizer::TapGestureRecognizer(std::uint32_t numberOfTouchesRequired,
                                           std::uint32_t numberOfTapsRequired,
                                           float maximumDuration)
    : GestureRecognizer(numberOfTouchesRequired), numberOfTapsRequired(numberOfTapsRequired) {
    this->maximumDuration = maximumDuration;
}

bool TapGestureRecognizer::onTouchBegan(const engine::Touch& touch) {
    if (touches.empty() || numberOfTouchesRequired == 0) {
        state = GestureState::Possible;
        // This calls the callback too, with the state Possible, so a callback must check the state
        // before acting. The time-out is scheduled afterwards because reset cancels the pending
        // one.
        reset();
        scheduleTimeout([this](float dt) { reset(dt); });
    }
    // Entries stay after a finger lifts, so a later tap with the same id keeps its first starting
    // point and its count. The time-out is not renewed either: it covers the whole series of taps.
    touches.try_emplace(touch.getId(), touch.getLocation());
    tapCounts.try_emplace(touch.getId(), 0);
    if (numberOfTouchesRequired == 0 || numberOfTouchesRequired >= touches.size()) {
        return true;
    }
    // More fingers than the gesture takes.
    state = GestureState::Failed;
    reset();
    return false;
}

void TapGestureRecognizer::onTouchMoved(const engine::Touch& touch) {
    if (state != GestureState::Possible || touches.find(touch.getId()) == touches.end()) {
        return;
    }
    // Being near the start of any followed touch is enough, not just its own.
    if (existNeighbor(touch.getLocation()) != nullptr) {
        return;
    }
    if (numberOfTouchesRequired != 0) {
        state = GestureState::Failed;
        reset();
    } else {
        // Strayed too far: its ending will be ignored.
        touches.erase(touch.getId());
    }
}

void TapGestureRecognizer::onTouchCancelled(const engine::Touch& touch) {
    if (numberOfTouchesRequired != 0) {
        state = GestureState::Failed;
        reset();
    } else {
        touches.erase(touch.getId());
    }
}

void TapGestureRecognizer::onTouchEnded(const engine::Touch& touch) {
    if (numberOfTouchesRequired != 0) {
        // An ending counts only while exactly the required number of touches is on record; after a
        // failure or a time-out the map is empty and late endings stop here.
        if (state != GestureState::Possible || touches.size() != numberOfTouchesRequired) {
            return;
        }
    } else if (touches.find(touch.getId()) == touches.end()) {
        return;
    }
    if (touchEndCheck(touch)) {
        ++tapsRecognized;
    }
    if (tapsRecognized == numberOfTapsRequired) {
        state = GestureState::Recognized;
        // The location is the mean of the starting points, taken before reset empties the map.
        location = mean(touches);
        reset();
    }
}

void TapGestureRecognizer::reset(float) {
    // The owner may take the recognizer off the screen from its callback.
    const engine::RefPtr<TapGestureRecognizer> keepAlive(this);
    if (callback) {
        // Called before the clearing, so state and location describe the attempt that just ended.
        // A time-out also arrives here, with the state still Possible.
        callback(this);
    }
    cancelTimeout();
    touches.clear();
    tapCounts.clear();
    tapsRecognized = 0;
}

// The result points at a key inside touches and holds only until that entry is erased. The bound
// is inclusive: a shift of (6, 8) gives 36 + 64 = 100 and is near, (8, 8) gives 128 and is not.
const int* TapGestureRecognizer::existNeighbor(engine::Vec2 point) const {
    for (const auto& [id, start] : touches) {
        if (start.distanceSquared(point) <= nearDistanceSquared) {
            return &id;
        }
    }
    return nullptr;
}

bool TapGestureRecognizer::touchEndCheck(const engine::Touch& touch) {
    if (const int* neighbour = existNeighbor(touch.getLocation())) {
        ++tapCounts[*neighbour];
    }
    // A tap is complete when enough fingers have reached the next count. With two fingers, the
    // first to lift makes one entry of 1, which is too few; the second makes two, and the tap
    // counts. The next tap then waits for two entries of 2.
    const auto wanted = static_cast<int>(tapsRecognized + 1);
    const auto reached = static_cast<std::uint32_t>(
        std::count_if(tapCounts.begin(), tapCounts.end(),
                      [wanted](const auto& entry) { return entry.second == wanted; }));
    return reached == (numberOfTouchesRequired != 0 ? numberOfTouchesRequired : 1);
}
