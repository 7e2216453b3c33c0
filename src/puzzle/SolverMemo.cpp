/*
 * Stores search outcomes in one flat byte table of equal-sized entries, two to a bucket, with the
 * bucket picked by the low bits of the board's hash. start lays out an entry and must run before
 * find or keep, which rely on its sizes. keep writes or displaces entries and doubles the table
 * while the byte limit allows; find copies a matching entry back out. Both take the mutex only
 * while the memo is shared.
 */
#include "puzzle/SolverMemo.h"

#include "puzzle/SolverBoardCode.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t firstBuckets = 256;
constexpr std::size_t touchBytes = sizeof(SolverTouch);

std::size_t roundedUp(std::size_t bytes) {
    return (bytes + 7) / 8 * 8;
}
} // namespace

// An entry is the header, the counts by depth, the first line's touches, the largest line's
// touches, then the cells. With 3 depths, 35 cells and a header of 32 bytes, the counts start at
// 32, the touches at 104 and the cells at 116, which makes 151 bytes and a stride of 152.
void SolverMemo::start(std::size_t cellCount, int deepestRemaining) {
    cells = cellCount;
    depths = std::clamp(deepestRemaining, 1, deepestRemembered);
    countsAt = roundedUp(sizeof(Header));
    touchesAt = countsAt + sizeof(SolverCounts) * static_cast<std::size_t>(depths);
    cellsAt = touchesAt + 2 * touchBytes * static_cast<std::size_t>(depths);
    stride = roundedUp(cellsAt + cells);
    buckets = firstBuckets;
    // Halving keeps the count a power of two, which the hash mask in find and keep needs.
    while (buckets > 1 && 2 * buckets * stride > byteLimit) {
        buckets /= 2;
    }
    used = 0;
    table.assign(2 * buckets * stride, 0);
    figures = {};
    figures.bytes = table.size();
}

// A free place has remaining 0, so it never matches a lookup, whose remaining is at least 1.
bool SolverMemo::matches(std::size_t slot, const SolverBoardCode& code, int remaining) {
    const std::uint8_t* place = entry(slot);
    Header header;
    std::memcpy(&header, place, sizeof header);
    return header.remaining == remaining && header.hash == code.getHash() &&
           std::memcmp(place + cellsAt, code.getCells().data(), cells) == 0;
}

bool SolverMemo::find(const SolverBoardCode& code, int remaining, SolverOutcome& outcome) {
    const auto lock = guardIfShared();
    // remaining must be 1 to deepestRemembered, since it indexes the figures before anything is
    // compared.
    const auto depth = static_cast<std::size_t>(remaining - 1);
    figures.lookups[depth] += 1;
    const std::size_t bucket = code.getHash() & (buckets - 1);
    for (std::size_t slot = 2 * bucket; slot < 2 * bucket + 2; ++slot) {
        if (!matches(slot, code, remaining)) {
            continue;
        }
        const std::uint8_t* place = entry(slot);
        Header header;
        std::memcpy(&header, place, sizeof header);
        std::memcpy(outcome.counts.data(), place + countsAt,
                    sizeof(SolverCounts) * static_cast<std::size_t>(remaining));
        outcome.found = header.found != 0;
        if (outcome.found) {
            outcome.first.chain = header.firstChain;
            outcome.first.length = header.firstLength;
            outcome.largest.chain = header.largestChain;
            outcome.largest.length = header.largestLength;
            const std::uint8_t* touches = place + touchesAt;
            std::memcpy(outcome.first.touches.data(), touches, touchBytes * header.firstLength);
            std::memcpy(outcome.largest.touches.data(),
                        touches + touchBytes * static_cast<std::size_t>(depths),
                        touchBytes * header.largestLength);
        }
        figures.hits[depth] += 1;
        return true;
    }
    return false;
}

void SolverMemo::write(std::size_t slot, const SolverBoardCode& code, int remaining,
                       const SolverOutcome& outcome) {
    std::uint8_t* place = entry(slot);
    Header header{};
    header.hash = code.getHash();
    header.states = outcome.stateCount(remaining);
    header.remaining = static_cast<std::uint8_t>(remaining);
    header.found = outcome.found ? 1 : 0;
    // Without a solution the touches of an earlier entry may stay in the place; find leaves them
    // alone because found is 0.
    if (outcome.found) {
        header.firstChain = outcome.first.chain;
        header.largestChain = outcome.largest.chain;
        header.firstLength = outcome.first.length;
        header.largestLength = outcome.largest.length;
        std::uint8_t* touches = place + touchesAt;
        std::memcpy(touches, outcome.first.touches.data(), touchBytes * header.firstLength);
        std::memcpy(touches + touchBytes * static_cast<std::size_t>(depths),
                    outcome.largest.touches.data(), touchBytes * header.largestLength);
    }
    std::memcpy(place, &header, sizeof header);
    std::memcpy(place + countsAt, outcome.counts.data(),
                sizeof(SolverCounts) * static_cast<std::size_t>(remaining));
    std::memcpy(place + cellsAt, code.getCells().data(), cells);
}

void SolverMemo::keep(const SolverBoardCode& code, int remaining, const SolverOutcome& outcome) {
    const auto lock = guardIfShared();
    if (remaining < 1 || remaining > depths || code.getCells().size() != cells) {
        return;
    }
    // Grows once as many places are taken as there are buckets, which is half the table. This must
    // come before the bucket is picked, because doubling changes the mask.
    if (used >= buckets && 4 * buckets * stride <= byteLimit) {
        grow();
    }
    figures.kept += 1;
    const std::size_t bucket = code.getHash() & (buckets - 1);
    const std::size_t keeper = 2 * bucket;
    const std::size_t newest = keeper + 1;
    Header held;
    std::memcpy(&held, entry(keeper), sizeof held);
    if (held.remaining == 0) {
        used += 1;
        figures.entries = used;
        write(keeper, code, remaining, outcome);
        return;
    }
    Header displaced;
    std::memcpy(&displaced, entry(newest), sizeof displaced);
    if (displaced.remaining == 0) {
        used += 1;
    } else {
        figures.replaced += 1;
    }
    // A tie goes to the newcomer: against a keeper of 500 states, an outcome of 500 becomes the
    // keeper and the old keeper overwrites the newest, while one of 499 only replaces the newest.
    if (outcome.stateCount(remaining) >= held.states) {
        // The keeper's outcome moves over to the place of the newest.
        std::memcpy(entry(newest), entry(keeper), stride);
        write(keeper, code, remaining, outcome);
    } else {
        write(newest, code, remaining, outcome);
    }
    figures.entries = used;
}

// Doubling adds one bit to the mask, so entries of old bucket b land in b or in b plus the old
// bucket count. Each new bucket thus draws on a single old bucket of two places and cannot
// overflow.
void SolverMemo::grow() {
    std::vector<std::uint8_t> old(2 * buckets * 2 * stride, 0);
    old.swap(table);
    buckets *= 2;
    used = 0;
    for (std::size_t slot = 0; slot < old.size() / stride; ++slot) {
        place(old.data() + slot * stride);
    }
    figures.bytes = table.size();
    figures.entries = used;
}

void SolverMemo::place(const std::uint8_t* source) {
    Header header;
    std::memcpy(&header, source, sizeof header);
    if (header.remaining == 0) {
        return;
    }
    const std::size_t bucket = header.hash & (buckets - 1);
    for (std::size_t slot = 2 * bucket; slot < 2 * bucket + 2; ++slot) {
        Header held;
        std::memcpy(&held, entry(slot), sizeof held);
        if (held.remaining == 0) {
            std::memcpy(entry(slot), source, stride);
            used += 1;
            return;
        }
    }
}
