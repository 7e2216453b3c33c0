#pragma once

#include "engine/core/FrameClock.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Calls code as time passes, for targets identified by address (nodes use these through their
// own schedule and scheduleUpdate).
//
// Order within a frame: the per-frame updates first, by priority (lowest first) and, at equal
// priority, in the order they were asked for; then the keyed schedules in the order they were
// made. Anything asked for during a frame is first called in a later frame, with the time
// since it was asked for. Paused targets are skipped and their time does not run.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned repeatForever = std::numeric_limits<unsigned>::max();

    explicit Scheduler(const FrameClock& clock) : clock(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Calls callback every frame with the frame time; one per target (asking again replaces it).
    void scheduleUpdate(const void* target, int priority, Callback callback, bool paused);
    void unscheduleUpdate(const void* target);

    // Calls callback first when `delay` (or, with no delay, `interval`) has passed, then every
    // `interval` seconds (every frame for 0), `repeat` + 1 times in all, with the time since
    // the previous call. A schedule of the same target and key is replaced.
    void schedule(const void* target, const std::string& key, Callback callback, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;
    // Removes the target's keyed schedules and its per-frame update.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    void update(float dt);

private:
    struct Entry {
        virtual ~Entry() = default;
        const void* target = nullptr;
        Callback callback;
        std::uint64_t madeInFrame = 0;
        bool paused = false;
        bool removed = false;
    };
    struct Update : Entry {
        int priority = 0;
    };
    struct Timer : Entry {
        std::string key;
        double interval = 0;
        double due = 0; // time from the last call (or the start) to the next
        double elapsed = 0;
        unsigned repeat = 0;
        unsigned calls = 0;
    };

    void insertUpdate(std::unique_ptr<Update> update);
    void setTargetPaused(const void* target, bool paused);
    void removeDeadEntries();

    const FrameClock& clock;
    std::vector<std::unique_ptr<Update>> updates;
    std::vector<std::unique_ptr<Update>> pendingUpdates;
    std::vector<std::unique_ptr<Timer>> timers;
    bool updating = false;
};

} // namespace engine
