/*
 * Queues each hit as one JSON line, built by JsonLinesAnalytics, and writes the queue in order
 * when dispatched. The time is taken when the hit is sent, so a late dispatch does not shift it.
 */
#include "services/ConsoleAnalytics.h"

#include <utility>

ConsoleAnalytics::ConsoleAnalytics(std::ostream& console, JsonLinesAnalytics::TimeSource now)
    : console(console), now(std::move(now)) {}

void ConsoleAnalytics::sendScreen(const std::string& name) {
    queued.push_back(JsonLinesAnalytics::screenLine(now(), name));
}

void ConsoleAnalytics::sendEvent(const std::string& category, const std::string& action,
                                 const std::string& label, int value) {
    queued.push_back(JsonLinesAnalytics::eventLine(now(), category, action, label, value));
}

void ConsoleAnalytics::dispatch() {
    for (const std::string& hit : queued) {
        console << hit << '\n';
    }
    console.flush();
    queued.clear();
}
