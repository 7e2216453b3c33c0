#pragma once

#include <string>

// The analytics layer: screen and event hits, queued until dispatched.
class AnalyticsLayer {
public:
    virtual ~AnalyticsLayer() = default;

    virtual void start() = 0;
    virtual void sendScreen(const std::string& name) = 0;
    virtual void sendEvent(const std::string& category, const std::string& action,
                           const std::string& label, int value) = 0;
    // Sends every queued hit now.
    virtual void dispatch() = 0;
};
