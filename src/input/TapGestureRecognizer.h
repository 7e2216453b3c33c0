#pragma once

#include "input/GestureRecognizer.h"

#include <functional>

// Recognises taps: touches that stay within 10 units of where they began and end before the
// time-out. The owner's callback runs at every reset of the gesture (a new touch, a time-out,
// a recognised or failed tap); the owner acts when the state reads Recognized.
class TapGestureRecognizer : public GestureRecognizer {
public:
    using Callback = std::function<void(TapGestureRecognizer* recognizer)>;

    // numberOfTouchesRequired 0 means any single touch; the time-out is in seconds.
    static TapGestureRecognizer* create(std::uint32_t numberOfTouchesRequired,
                                        std::uint32_t numberOfTapsRequired, float maximumDuration);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // Calls the callback and forgets the gesture; the state stays as it is.
    void reset(float dt = 0);

    void setCallback(Callback function) { callback = std::move(function); }
    std::uint32_t getTapsRecognized() const { return tapsRecognized; }

private:
    TapGestureRecognizer(std::uint32_t numberOfTouchesRequired, std::uint32_t numberOfTapsRequired,
                         float maximumDuration);

    // The followed touch that began near the point, first in the map's order, or none.
    const int* existNeighbor(engine::Vec2 point) const;
    bool touchEndCheck(const engine::Touch& touch);

    Callback callback;
    // For each followed touch, how many endings landed near a start point.
    std::unordered_map<int, int> tapCounts;
    std::uint32_t numberOfTapsRequired;
    std::uint32_t tapsRecognized = 0;
};
