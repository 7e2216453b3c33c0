#include "services/JsonLinesAnalytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <utility>

namespace {
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}
} // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::string writablePath, TimeSource now)
    : path(std::move(writablePath)), now(std::move(now)) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += fileName;
}

std::string JsonLinesAnalytics::utcNow() {
    const auto time = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::string JsonLinesAnalytics::screenLine(const std::string& time, const std::string& name) {
    return "{\"time\":" + quoted(time) + ",\"hit\":\"screen\",\"name\":" + quoted(name) + "}";
}

std::string JsonLinesAnalytics::eventLine(const std::string& time, const std::string& category,
                                          const std::string& action, const std::string& label,
                                          int value) {
    return "{\"time\":" + quoted(time) + ",\"hit\":\"event\",\"category\":" + quoted(category) +
           ",\"action\":" + quoted(action) + ",\"label\":" + quoted(label) +
           ",\"value\":" + std::to_string(value) + "}";
}

void JsonLinesAnalytics::sendScreen(const std::string& name) {
    queued.push_back(screenLine(now(), name));
}

void JsonLinesAnalytics::sendEvent(const std::string& category, const std::string& action,
                                   const std::string& label, int value) {
    queued.push_back(eventLine(now(), category, action, label, value));
}

void JsonLinesAnalytics::dispatch() {
    if (queued.empty()) {
        return;
    }
    std::ofstream out(path, std::ios::app);
    for (const std::string& hit : queued) {
        out << hit << '\n';
    }
    out.flush();
    queued.clear();
}
