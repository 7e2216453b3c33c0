#pragma once

#include "puzzle/SolverOutcome.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

class SolverBoardCode;

// The memo of solved positions: for a board after a touch and the touches still allowed below
// it, the outcome of the whole search below (SolverOutcome). The search below a position
// depends on nothing else as long as the depth limit stays where it is, so an outcome found
// here is exactly the one the search would give. A hit is taken only when the whole board
// matches, not just its hash.
//
// The memory is bounded: the table grows in steps up to a number of bytes, then each new
// outcome replaces an older one of its bucket. A bucket has two places: one keeps the outcome
// that stood for the most states, the other takes the newest. A replaced outcome is only work
// to do again, never a different result.
class SolverMemo {
public:
    // How the memo did: lookups and hits by the touches left below the position looked up.
    struct Figures {
        std::array<std::int64_t, deepestRemembered> lookups{};
        std::array<std::int64_t, deepestRemembered> hits{};
        std::int64_t kept = 0;
        std::int64_t replaced = 0;
        std::size_t entries = 0;
        std::size_t bytes = 0;
    };

    static constexpr std::size_t defaultByteLimit = std::size_t{128} << 20;

    // Forgets every outcome, ready for boards of cellCount cells and positions with at most
    // deepestRemaining touches left below them (1 to deepestRemembered).
    void start(std::size_t cellCount, int deepestRemaining);
    // The outcome of the position with remaining touches left, if the memo holds it.
    bool find(const SolverBoardCode& code, int remaining, SolverOutcome& outcome);
    void keep(const SolverBoardCode& code, int remaining, const SolverOutcome& outcome);

    // While shared, several threads may find and keep outcomes at once; only one thread may
    // change this.
    void setShared(bool value) { shared = value; }

    // The most memory the table takes; at least one bucket always fits.
    void setByteLimit(std::size_t bytes) { byteLimit = bytes; }
    const Figures& getFigures() const { return figures; }

private:
    // An entry's fixed part; the counts, the two lines' touches and the board's cells follow it.
    struct Header {
        std::uint64_t hash;
        std::int64_t states;
        std::int32_t firstChain;
        std::int32_t largestChain;
        std::uint8_t remaining; // 0 for a free place
        std::uint8_t found;
        std::uint8_t firstLength;
        std::uint8_t largestLength;
    };

    std::uint8_t* entry(std::size_t slot) { return table.data() + slot * stride; }
    bool matches(std::size_t slot, const SolverBoardCode& code, int remaining);
    void write(std::size_t slot, const SolverBoardCode& code, int remaining,
               const SolverOutcome& outcome);
    // Doubles the table, keeping what fits.
    void grow();
    void place(const std::uint8_t* source);

    std::unique_lock<std::mutex> guardIfShared() {
        return shared ? std::unique_lock(guard) : std::unique_lock<std::mutex>();
    }

    bool shared = false;
    std::mutex guard;
    std::size_t byteLimit = defaultByteLimit;
    std::size_t cells = 0;
    int depths = 0;
    std::size_t countsAt = 0;
    std::size_t touchesAt = 0;
    std::size_t cellsAt = 0;
    std::size_t stride = 0;
    // Two places a bucket; a power of two buckets.
    std::size_t buckets = 0;
    std::size_t used = 0;
    std::vector<std::uint8_t> table;
    Figures figures;
};
