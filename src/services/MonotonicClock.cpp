/*
 * Gives steady-clock time in nanoseconds; only the difference between two readings carries
 * meaning.
 */
#include "services/MonotonicClock.h"

#include <chrono>

std::int64_t SteadyClock::nowNanoseconds() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
