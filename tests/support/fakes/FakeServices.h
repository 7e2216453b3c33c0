/*
 * Stands in for the device and network layers with in-memory state that a test can set and
 * inspect. Requests from the game land in public fields, as text in call order or as counters and
 * flags. Answers go the other way: the game registers a listener or hands over a callback, and the
 * test fires it through a helper such as finishLogin or through the stored pointer or function.
 * Nothing here waits or starts a thread, so a report runs to its end inside the test's own call.
 */
#pragma once

#include "services/AdvertisingLayer.h"
#include "services/AnalyticsLayer.h"
#include "services/DeviceLanguage.h"
#include "services/MonotonicClock.h"
#include "services/RatingPrompt.h"
#include "services/RepeatingScheduler.h"
#include "services/ScreenCapture.h"
#include "services/SocialLayer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Test doubles of the platform around ConfigManager: each records what the game asked of it
// as readable lines and lets a test send the reports a real layer would send.

class FakeClock : public MonotonicClock {
public:
    std::int64_t nowNanoseconds() const override { return now; }
    void advanceSeconds(std::int64_t seconds) { now += seconds * 1'000'000'000; }

    // Time stands still unless a test moves it. It starts at 1000 seconds, so advanceSeconds(2)
    // gives 1'002'000'000'000.
    std::int64_t now = 1'000'000'000'000;
};

class FakeLanguage : public DeviceLanguage {
public:
    std::string getCurrentLanguage() const override { return language; }

    std::string language;
};

class FakeAdvertising : public AdvertisingLayer {
public:
    static const char* nameOf(Network network) {
        switch (network) {
        case Network::AdMob:
            return "AdMob";
        case Network::Chartboost:
            return "Chartboost";
        case Network::AdColony:
            return "AdColony";
        }
        // Reached just for a value outside the listed networks; the switch has no default.
        return "?";
    }

    void start(Network network) override {
        calls.push_back(std::string("start ") + nameOf(network));
    }
    void setListener(AdvertisingListener* l) override { listener = l; }
    bool isAvailable(Network network, const std::string& placement) override {
        // Availability belongs to the exact pair of network and placement. Showing or caching does
        // not change it, so a placement stays available after a show.
        return available.count({network, placement}) != 0;
    }
    void cache(Network network, const std::string& placement) override {
        calls.push_back(std::string("cache ") + nameOf(network) + " " + placement);
    }
    void show(Network network, const std::string& placement) override {
        calls.push_back(std::string("show ") + nameOf(network) + " " + placement);
    }
    void hide(Network network, const std::string& placement) override {
        calls.push_back(std::string("hide ") + nameOf(network) + " " + placement);
    }
    float getBannerHeight() override { return bannerHeight; }

    void makeAvailable(Network network, const std::string& placement) {
        available.insert({network, placement});
    }
    // Calls that begin with the given word, such as "show".
    std::vector<std::string> callsOf(const std::string& verb) const {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            // rfind with start position 0 can match at the very beginning only, which makes it a
            // prefix test. The added space ends the word, so "show" would not match a line
            // starting with "showAll".
            if (call.rfind(verb + " ", 0) == 0) {
                found.push_back(call);
            }
        }
        return found;
    }

    std::set<std::pair<Network, std::string>> available;
    std::vector<std::string> calls;
    float bannerHeight = 50.0f;
    AdvertisingListener* listener = nullptr;
};

class FakeAnalytics : public AnalyticsLayer {
public:
    void start() override { started = true; }
    void sendScreen(const std::string& name) override { queued.push_back("screen " + name); }
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   int value) override {
        queued.push_back("event " + category + "/" + action + "/" + label + "/" +
                         std::to_string(value));
    }
    // Moves the waiting lines behind those already sent, keeping their order. A line is thus in
    // one list or the other, and a test can tell a queued report from a sent one.
    void dispatch() override {
        dispatched.insert(dispatched.end(), queued.begin(), queued.end());
        queued.clear();
    }

    bool started = false;
    std::vector<std::string> queued;
    std::vector<std::string> dispatched;
};

class FakeSocial : public SocialLayer {
public:
    void start() override {}
    void setListener(SocialListener* l) override { listener = l; }
    bool isLoggedIn() override { return loggedIn; }
    void login() override { calls.push_back("login"); }
    void shareLink(const std::string& link, const std::string& title, const std::string& text,
                   const std::string& pictureUrl) override {
        // The line leaves out the link and the picture; they are kept apart, and the next shared
        // link overwrites them.
        calls.push_back("link " + title + " | " + text);
        lastLink = link;
        lastPicture = pictureUrl;
    }
    void sharePhoto(const std::string& title, const std::string& photoPath) override {
        calls.push_back("photo " + title + " | " + photoPath);
    }

    // The player logs in, or not, and the layer reports it.
    void finishLogin(bool success) {
        // The state changes before the report, so a listener that asks isLoggedIn() from inside
        // loginFinished gets the new answer. A listener must have been set by then.
        loggedIn = success;
        listener->loginFinished(success);
    }

    bool loggedIn = false;
    std::vector<std::string> calls;
    std::string lastLink;
    std::string lastPicture;
    SocialListener* listener = nullptr;
};

class FakeRating : public RatingPrompt {
public:
    void setTexts(const Texts& t) override { texts = t; }
    void start() override { started = true; }
    void setListener(RatingListener* l) override { listener = l; }
    void reportSignificantEvent() override { ++significantEvents; }

    Texts texts;
    bool started = false;
    int significantEvents = 0;
    RatingListener* listener = nullptr;
};

class FakeScreenCapture : public ScreenCapture {
public:
    void captureScreen(const std::string& path, std::function<void(bool)> done) override {
        paths.push_back(path);
        // One callback is held at a time: a second request before finish() replaces the first
        // callback, while both paths stay recorded.
        pending = std::move(done);
    }
    // The capture that was asked for ends.
    void finish(bool success) {
        // The callback is taken out and the slot emptied before the call, so a callback that asks
        // for another capture leaves its new request in place. With no capture pending, calling
        // the empty function throws std::bad_function_call.
        auto done = std::move(pending);
        pending = nullptr;
        done(success);
    }

    std::vector<std::string> paths;
    std::function<void(bool)> pending;
};

// Keeps the schedules without running them; a test calls a stored callback itself with the elapsed
// time it wants.
class FakeScheduler : public RepeatingScheduler {
public:
    struct Schedule {
        float interval;
        std::function<void(float)> callback;
    };

    void scheduleRepeating(const std::string& key, float intervalSeconds,
                           std::function<void(float)> callback) override {
        // Scheduling under a key already in use replaces its interval and callback, so a key has
        // at most one schedule.
        schedules[key] = {intervalSeconds, std::move(callback)};
    }
    // An unknown key is ignored. Erasing destroys the stored callback, so a test running one that
    // may unschedule its own key should call a copy.
    void unschedule(const std::string& key) override { schedules.erase(key); }

    std::map<std::string, Schedule> schedules;
};
