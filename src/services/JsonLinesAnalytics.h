#pragma once

#include "services/AnalyticsLayer.h"

#include <functional>
#include <string>
#include <vector>

// The desktop analytics layer: every hit becomes one JSON object on its own line, with the
// time it was sent, appended to a file in the writable directory when the hits are dispatched.
class JsonLinesAnalytics : public AnalyticsLayer {
public:
    static constexpr const char* fileName = "analytics.jsonl";

    // The wall-clock time as an ISO 8601 text in UTC.
    using TimeSource = std::function<std::string()>;

    explicit JsonLinesAnalytics(std::string writablePath, TimeSource now = utcNow);

    void start() override {}
    void sendScreen(const std::string& name) override;
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   int value) override;
    // Appends the queued hits and flushes the file; hits that cannot be written are dropped.
    void dispatch() override;

    static std::string utcNow();
    // The JSON line of a hit sent at the time, without its line end.
    static std::string screenLine(const std::string& time, const std::string& name);
    static std::string eventLine(const std::string& time, const std::string& category,
                                 const std::string& action, const std::string& label, int value);

private:
    std::string path;
    TimeSource now;
    std::vector<std::string> queued;
};
