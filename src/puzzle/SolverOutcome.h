#pragma once

#include <array>
#include <cstdint>

// The most touches below one position that the remembering search keeps track of.
inline constexpr int deepestRemembered = 16;

// One touch of a solution, on a board of at most 256 columns and rows.
struct SolverTouch {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
};

// A solution below a position: its touches, first touch first, and the largest chain among
// those touches alone (the chains played before reaching the position are not in it).
struct SolverLine {
    std::int32_t chain = 0;
    std::uint8_t length = 0;
    std::array<SolverTouch, deepestRemembered> touches{};
};

// What a search finds at one depth below a position, counted as the solver's statistics are.
struct SolverCounts {
    std::int64_t tried = 0;
    std::int64_t chained = 0;
    std::int64_t solved = 0;
};

// Everything the exhaustive search below one position gives, whatever was played before it:
// the statistics of every depth below it, and of its solutions (in the order the search meets
// them) the two that can become the solver's best. The best is the first solution met with the
// largest maxChain, and a solution's maxChain is the larger of its own chain and the chain
// carried in from above; so with a carried chain at least as large as every solution's own,
// the first solution met wins, and otherwise the first met with the largest own chain does.
struct SolverOutcome {
    // Index 0 counts the positions one touch below, index 1 two touches below, and so on.
    std::array<SolverCounts, deepestRemembered> counts{};
    bool found = false;
    SolverLine first;
    SolverLine largest;

    void clear(int depths) {
        for (int depth = 0; depth < depths; ++depth) {
            counts[static_cast<std::size_t>(depth)] = {};
        }
        found = false;
    }

    // A solution met right now, after every one met before.
    void addSolution(const SolverLine& line) { addLines(line, line); }

    // The outcome of the position that touch led to, whose own chain was chain; its solutions
    // are met after every one met before.
    void addBelow(SolverTouch touch, std::int32_t chain, const SolverOutcome& below, int depths) {
        for (int depth = 0; depth < depths; ++depth) {
            SolverCounts& mine = counts[static_cast<std::size_t>(depth) + 1];
            const SolverCounts& theirs = below.counts[static_cast<std::size_t>(depth)];
            mine.tried += theirs.tried;
            mine.chained += theirs.chained;
            mine.solved += theirs.solved;
        }
        if (!below.found) {
            return;
        }
        const SolverLine firstHere = after(touch, chain, below.first);
        if (chain >= below.largest.chain) {
            addLines(firstHere, firstHere);
        } else {
            addLines(firstHere, after(touch, chain, below.largest));
        }
    }

    // The solution the solver keeps when chain was played before this position.
    const SolverLine& chosen(std::int32_t carried) const {
        return carried >= largest.chain ? first : largest;
    }

    std::int64_t stateCount(int depths) const {
        std::int64_t states = 0;
        for (int depth = 0; depth < depths; ++depth) {
            states += counts[static_cast<std::size_t>(depth)].tried;
        }
        return states;
    }

private:
    static SolverLine after(SolverTouch touch, std::int32_t chain, const SolverLine& line) {
        SolverLine longer;
        longer.chain = chain > line.chain ? chain : line.chain;
        longer.length = static_cast<std::uint8_t>(line.length + 1);
        longer.touches[0] = touch;
        for (std::size_t at = 0; at < line.length; ++at) {
            longer.touches[at + 1] = line.touches[at];
        }
        return longer;
    }

    // The first and the largest of solutions met after every one met before.
    void addLines(const SolverLine& firstOfThem, const SolverLine& largestOfThem) {
        if (!found) {
            found = true;
            first = firstOfThem;
            largest = largestOfThem;
        } else if (largestOfThem.chain > largest.chain) {
            largest = largestOfThem;
        }
    }
};
