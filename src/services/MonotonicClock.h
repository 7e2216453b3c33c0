#pragma once

#include <cstdint>

// A clock that only moves forward, for the pacing of interstitials.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;

    virtual std::int64_t nowNanoseconds() const = 0;
};

// The standard library's steady clock.
class SteadyClock : public MonotonicClock {
public:
    std::int64_t nowNanoseconds() const override;
};
