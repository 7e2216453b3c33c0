/*
 * Turns hits into JSON lines, queues them, and on dispatch appends the whole queue to a file in
 * the writable directory. The file is opened by the first dispatch that has something to write and
 * stays open between dispatches; a negative descriptor means that none is open, and fileSize
 * follows its length. When a batch would take the file past largestFile, it is renamed to
 * previousFileName and a new one is begun.
 */
#include "services/JsonLinesAnalytics.h"

#include "services/FileStore.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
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
    : directory(std::move(writablePath)), now(std::move(now)) {
    // An empty directory stays empty, so that the file goes to the current directory and not to
    // the root.
    if (!directory.empty() && directory.back() != '/') {
        directory += '/';
    }
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    close();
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
    std::string lines;
    for (const std::string& hit : queued) {
        lines += hit;
        lines += '\n';
    }
    // Emptied before the file is tried, so hits that cannot be written are dropped and the queue
    // does not grow while the folder is missing.
    queued.clear();
    if (descriptor < 0) {
        open();
    }
    // If the limit were 100, a file of 90 and a batch of 20 would begin a new file. An empty file
    // takes a batch of whatever size, since renaming it would put nothing in place of the previous
    // file.
    if (descriptor >= 0 && fileSize > 0 && fileSize + lines.size() > largestFile) {
        beginNewFile();
    }
    if (descriptor < 0) {
        return;
    }
    if (FileStore::writeAll(descriptor, std::as_bytes(std::span(lines)))) {
        fileSize += lines.size();
    } else {
        // Opened again at the next dispatch: the folder may have come back.
        close();
    }
}

void JsonLinesAnalytics::open() {
    // Without waiting: a pipe by that name would wait for a reader.
    descriptor = ::open((directory + fileName).c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat status {};
    if (descriptor >= 0 && (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        close();
    }
    // Writing goes on after what the file already holds, so the count starts at its present size.
    fileSize = descriptor >= 0 ? static_cast<std::size_t>(status.st_size) : 0;
}

void JsonLinesAnalytics::close() {
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

void JsonLinesAnalytics::beginNewFile() {
    close();
    // The rename replaces an older previous file, so at most two files are kept.
    std::rename((directory + fileName).c_str(), (directory + previousFileName).c_str());
    open();
}
