#pragma once

#include <functional>
#include <string>

// Calls that repeat on the game's main thread, such as the advertising cache refresh.
class RepeatingScheduler {
public:
    virtual ~RepeatingScheduler() = default;

    // Calls back every interval seconds with the seconds elapsed since the last call, until
    // unscheduled; a new schedule under the same key replaces the old one.
    virtual void scheduleRepeating(const std::string& key, float intervalSeconds,
                                   std::function<void(float)> callback) = 0;
    virtual void unschedule(const std::string& key) = 0;
};
