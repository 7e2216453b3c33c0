#pragma once

#include "services/AnalyticsLayer.h"
#include "services/JsonLinesAnalytics.h"

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

// The analytics layer of the browser page: the same JSON lines as the desktop's file, written
// to the page's console (the standard output) when the hits are dispatched.
class ConsoleAnalytics : public AnalyticsLayer {
public:
    explicit ConsoleAnalytics(std::ostream& console = std::cout,
                              JsonLinesAnalytics::TimeSource now = JsonLinesAnalytics::utcNow);

    void start() override {}
    void sendScreen(const std::string& name) override;
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   int value) override;
    void dispatch() override;

private:
    std::ostream& console;
    JsonLinesAnalytics::TimeSource now;
    std::vector<std::string> queued;
};
