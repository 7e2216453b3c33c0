/*
 * Keeps per-frame updates sorted by priority and keyed timers in the order they were made, and
 * calls the due ones from update. While update walks the lists, entries are only flagged as
 * removed, and new per-frame updates wait in a pending list; both are settled when the walk ends.
 * Outside a walk the same calls take effect on the lists at once. Frame numbers from the clock
 * keep an entry from being called in the frame that made it.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(const void* target, int priority, Callback callback, bool paused) {
    // Must precede the insertion: it flags every entry of the target, and would take the new one
    // too.
    unscheduleUpdate(target);
    auto update = std::make_unique<Update>();
    update->target = target;
    update->callback = std::move(callback);
    update->madeInFrame = clock.getFrame();
    update->paused = paused;
    update->priority = priority;
    // Inserting into the sorted list during the walk would shift entries under its index, so that
    // one could be called twice.
    if (updating) {
        pendingUpdates.push_back(std::move(update));
    } else {
        insertUpdate(std::move(update));
    }
}

void Scheduler::insertUpdate(std::unique_ptr<Update> update) {
    // The upper bound lies past entries of equal priority: adding 0 to 0, 0, 5 gives index 2,
    // after both earlier zeros.
    const auto place = std::upper_bound(
        updates.begin(), updates.end(), update->priority,
        [](int priority, const std::unique_ptr<Update>& u) { return priority < u->priority; });
    updates.insert(place, std::move(update));
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto* list : {&updates, &pendingUpdates}) {
        for (auto& update : *list) {
            if (update->target == target) {
                update->removed = true;
            }
        }
    }
    if (!updating) {
        removeDeadEntries();
    }
}

void Scheduler::schedule(const void* target, const std::string& key, Callback callback,
                         float interval, unsigned repeat, float delay, bool paused) {
    unschedule(target, key);
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->callback = std::move(callback);
    timer->madeInFrame = clock.getFrame();
    timer->paused = paused;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    // The first wait may differ from the later ones: delay 0.5 with interval 2 calls at 0.5, 2.5
    // and 4.5 seconds. A negative interval has become 0, which means every frame.
    timer->due = delay > 0 ? delay : timer->interval;
    timer->repeat = repeat;
    // Appending is fine even during the walk: the entries sit behind pointers, so a reference to
    // the current timer survives the vector growing.
    timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    for (auto& timer : timers) {
        if (timer->target == target && timer->key == key) {
            timer->removed = true;
        }
    }
    if (!updating) {
        removeDeadEntries();
    }
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return std::any_of(timers.begin(), timers.end(), [&](const std::unique_ptr<Timer>& timer) {
        // A flagged timer may stay in the list until the walk ends, but counts as gone already.
        return !timer->removed && timer->target == target && timer->key == key;
    });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    unscheduleUpdate(target);
    for (auto& timer : timers) {
        if (timer->target == target) {
            timer->removed = true;
        }
    }
    if (!updating) {
        removeDeadEntries();
    }
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&updates, &pendingUpdates}) {
        for (auto& update : *list) {
            update->removed = true;
        }
    }
    for (auto& timer : timers) {
        timer->removed = true;
    }
    if (!updating) {
        removeDeadEntries();
    }
}

void Scheduler::pauseTarget(const void* target) {
    setTargetPaused(target, true);
}

void Scheduler::resumeTarget(const void* target) {
    setTargetPaused(target, false);
}

// Elapsed time is left alone, so a timer paused 0.5 seconds into a wait of 2 still has 1.5 to go
// when resumed. During a walk, entries not yet reached obey the new state in the same frame.
void Scheduler::setTargetPaused(const void* target, bool paused) {
    for (auto* list : {&updates, &pendingUpdates}) {
        for (auto& update : *list) {
            if (update->target == target) {
                update->paused = paused;
            }
        }
    }
    for (auto& timer : timers) {
        if (timer->target == target) {
            timer->paused = paused;
        }
    }
}

void Scheduler::update(float dt) {
    updating = true;
    const std::uint64_t frame = clock.getFrame();

    // Entries are only flagged while the lists are walked; callbacks may add and remove freely.
    for (std::size_t i = 0; i < updates.size(); ++i) {
        Update& update = *updates[i];
        // Flags are read just before each call, so an earlier callback can still stop a later one.
        // An update that unschedules itself stays alive through its own call, as sweeping waits
        // for the end of the walk.
        if (!update.removed && !update.paused && update.madeInFrame != frame) {
            update.callback(dt);
        }
    }

    for (std::size_t i = 0; i < timers.size(); ++i) {
        Timer& timer = *timers[i];
        if (timer.removed || timer.paused || timer.madeInFrame == frame) {
            continue;
        }
        timer.elapsed += dt;
        // The tolerance lets a sum of frame times that falls just short through rounding count as
        // due.
        if (timer.elapsed + timeTolerance < timer.due) {
            continue;
        }
        // Read before the overshoot handling below lowers elapsed.
        const auto sinceLastCall = static_cast<float>(timer.elapsed);
        ++timer.calls;
        // With repeat 2 the third call makes 3 > 2 and is the last. Flagging comes before the
        // call, so the callback already finds its key free and may schedule it again.
        if (timer.repeat != repeatForever && timer.calls > timer.repeat) {
            timer.removed = true;
        } else {
            // Keep the overshoot so that a steady frame rate does not drift; after a long
            // frame, wait a whole interval rather than catch up call after call.
            timer.elapsed -= timer.due;
            timer.due = timer.interval;
            // With interval 1, elapsed 1.25 leaves 0.25 and the next call is due 0.75 later;
            // elapsed 3.5 leaves 2.5, more than an interval, and restarts from 0.
            if (timer.interval <= 0 || timer.elapsed + timeTolerance >= timer.interval) {
                timer.elapsed = 0;
            }
        }
        // A copy: the callback may replace its own schedule.
        const Callback callback = timer.callback;
        callback(sinceLastCall);
    }

    // Cleared before the sweep, so that destructors run by it which unschedule work on the lists
    // directly.
    updating = false;
    for (auto& update : pendingUpdates) {
        if (!update->removed) {
            insertUpdate(std::move(update));
        }
    }
    pendingUpdates.clear();
    removeDeadEntries();
}

void Scheduler::removeDeadEntries() {
    // Callbacks may hold the last reference to something whose destructor unschedules, so the
    // dead entries leave the lists before they are destroyed.
    std::vector<std::unique_ptr<Entry>> dead;
    auto sweep = [&dead](auto& list) {
        // The stable form keeps the survivors in order, on which the priority sorting and the
        // calling order of timers rest.
        auto keep = std::stable_partition(list.begin(), list.end(),
                                          [](const auto& entry) { return !entry->removed; });
        for (auto it = keep; it != list.end(); ++it) {
            dead.push_back(std::move(*it));
        }
        list.erase(keep, list.end());
    };
    sweep(updates);
    sweep(pendingUpdates);
    sweep(timers);
    dead.clear();
}

} // namespace engine
