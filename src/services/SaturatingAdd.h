#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Counters and the ZORB balance stop at the ends of their range instead of wrapping, whatever
// a damaged save file or a network report holds.
inline std::int32_t saturatingAdd(std::int32_t value, std::int64_t amount) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{value} + amount, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
}
