#pragma once

#include "services/AnalyticsLayer.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The desktop analytics layer: every hit becomes one JSON object on its own line, with the
// time it was sent, appended to a file in the writable directory when the hits are dispatched.
// The file is opened once and kept open; when it would grow past largestFile it becomes the
// previous file (replacing the one before) and a new file is begun, so the two together never
// hold much more than twice that.
class JsonLinesAnalytics : public AnalyticsLayer {
public:
    static constexpr const char* fileName = "analytics.jsonl";
    static constexpr const char* previousFileName = "analytics.1.jsonl";
    static constexpr std::size_t largestFile = std::size_t{1} << 20;

    // The wall-clock time as an ISO 8601 text in UTC.
    using TimeSource = std::function<std::string()>;

    explicit JsonLinesAnalytics(std::string writablePath, TimeSource now = utcNow);
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;
    ~JsonLinesAnalytics() override;

    void start() override {}
    void sendScreen(const std::string& name) override;
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   int value) override;
    // Appends the queued hits to the file; hits that cannot be written are dropped.
    void dispatch() override;

    static std::string utcNow();
    // The JSON line of a hit sent at the time, without its line end.
    static std::string screenLine(const std::string& time, const std::string& name);
    static std::string eventLine(const std::string& time, const std::string& category,
                                 const std::string& action, const std::string& label, int value);

private:
    // Opens the file for appending and measures it; anything but a regular file is not used.
    void open();
    void close();
    // The file becomes the previous file, and a new one is opened.
    void beginNewFile();

    std::string directory;
    TimeSource now;
    std::vector<std::string> queued;
    int descriptor = -1;
    std::size_t fileSize = 0;
};
