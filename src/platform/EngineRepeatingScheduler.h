#pragma once

#include "services/RepeatingScheduler.h"

// Repeating calls on the engine's scheduler. They belong to no screen, so they run whatever
// screen is shown and stop only while the whole frame loop does.
class EngineRepeatingScheduler : public RepeatingScheduler {
public:
    EngineRepeatingScheduler() = default;
    EngineRepeatingScheduler(const EngineRepeatingScheduler&) = delete;
    EngineRepeatingScheduler& operator=(const EngineRepeatingScheduler&) = delete;
    ~EngineRepeatingScheduler() override;

    void scheduleRepeating(const std::string& key, float intervalSeconds,
                           std::function<void(float)> callback) override;
    void unschedule(const std::string& key) override;
};
