#pragma once

#include "puzzle/SolverState.h"

#include <cstdint>
#include <vector>

class Grid;

// Finds the fewest touches that leave a board solved and, among those, the sequence whose
// largest chain reaction removes the most atoms. Exhaustive: every live tappable atom is tried
// at every depth, each on a board copy played to the end with the real board step.
class Solver {
public:
    // What happened to the states made at one depth of a search.
    struct DepthStat {
        std::int32_t tried = 0;
        // The touch showed a chain count above zero after one of its steps.
        std::int32_t chained = 0;
        // The touch left the board solved, best or not.
        std::int32_t solved = 0;

        friend bool operator==(const DepthStat&, const DepthStat&) = default;
    };

    Solver() = default;
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;
    ~Solver();

    // Depth-first searches with the limit raised from 1 to maxDepth; true at the first limit
    // that finds a solution.
    bool solveIDS(const Grid* grid, int maxDepth);
    // One search of at most limit touches; the solution found is then getBest(). A board that
    // is already solved has nothing to find.
    bool solveDFS(const Grid* grid, int limit);

    const SolverState* getBest() const { return best; }
    const DepthStat& getBestStats() const { return bestStats; }
    // One entry per depth 0..limit of the last search.
    const std::vector<DepthStat>& getDepthStats() const { return depthStats; }
    int getStateCount() const { return stateCount; }
    int getMaxDepth() const { return maxDepth; }

private:
    // Plays one touch on a child state to the end and judges it; true when it is worth
    // searching below.
    bool tryTouch(SolverState& child);

    int maxDepth = 0;
    SolverState* best = nullptr;
    DepthStat bestStats;
    std::vector<DepthStat> depthStats;
    int stateCount = 0;
};
