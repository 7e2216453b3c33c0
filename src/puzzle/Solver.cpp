/*
 * Searches for the fewest touches that solve a board and, among equally short answers, for the
 * largest chain. solveIDS raises the limit one touch at a time and picks one of two searches:
 * solveRemembering, which works with a memo and may share its work with a crew, or solveDFS, which
 * keeps its own stack of states. Either one fills depthStats by depth, sets best and adds its
 * states to totalStateCount, which thus runs on over all limits. difficultyOf then turns the
 * statistics of the best solution's depth into a rating.
 */
#include "puzzle/Solver.h"

#include "model/Grid.h"
#include "puzzle/SolverBoardCode.h"
#include "puzzle/SolverCrew.h"
#include "puzzle/SolverSearch.h"

#include <algorithm>
#include <limits>
#include <memory>

// Per mille of the chained touches that did not solve the board, so rare solutions rate high: 3
// solved out of 40 chained is a share of 75 and a difficulty of 925. With nothing chained the
// answer is 0, which also avoids a division by zero. The product is taken in 64 bits because a
// 32-bit count times 1000 could overflow.
int difficultyOf(const Solver::DepthStat& stats) {
    if (stats.chained <= 0) {
        return 0;
    }
    const std::int64_t solvedShare = std::int64_t{stats.solved} * 1000 / stats.chained;
    return static_cast<int>(1000 - solvedShare);
}

Solver::Solver() : search(std::make_unique<SolverSearch>(&memo)) {}

Solver::~Solver() = default;

bool Solver::solveIDS(const Grid* grid, int limitOfDepth) {
    const bool remembering = rememberingAllowed && canRemember(*grid, limitOfDepth);
    if (remembering) {
        const Position& size = grid->getSize();
        // Started once, ahead of the first limit, and not again between limits.
        memo.start(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y),
                   limitOfDepth - 1);
    }
    for (int limit = 1; limit <= limitOfDepth; ++limit) {
        if (deepeningReport) {
            deepeningReport(limit, totalStateCount);
        }
        if (remembering ? solveRemembering(grid, limit) : solveDFS(grid, limit)) {
            return true;
        }
    }
    return false;
}

// A width or height of up to 256 keeps coordinates within 0 to 255, the range of one byte.
// describe comes last and serves purely as a test that every atom can be coded; the code it builds
// is dropped.
bool Solver::canRemember(const Grid& grid, int limitOfDepth) const {
    constexpr int widest = std::numeric_limits<std::uint8_t>::max() + 1;
    const Position& size = grid.getSize();
    SolverBoardCode code;
    return limitOfDepth >= 2 && limitOfDepth <= deepestRemembered && size.x <= widest &&
           size.y <= widest && code.describe(grid);
}

bool Solver::solveRemembering(const Grid* grid, int limit) {
    // This return comes before any reset, so best and the statistics still describe the previous
    // search.
    if (grid->isSolved()) {
        return false;
    }
    best.reset();
    maxDepth = limit;
    depthStats.assign(static_cast<std::size_t>(limit + 1), DepthStat{});

    SolverOutcome outcome;
    // Searches of three touches and more are worth sharing: each position one touch below the
    // root is one piece of work.
    constexpr int sharedFrom = 3;
    if (crew != nullptr && limit >= sharedFrom) {
        std::vector<SolverSearch::Child> children;
        search->expand(*grid, limit, outcome, children);
        std::vector<const Grid*> boards;
        for (std::size_t index = 0; index < children.size(); ++index) {
            boards.push_back(&search->childBoard(limit, index));
        }
        std::vector<SolverOutcome> below(children.size());
        crew->searchAll(boards, limit - 1, below, *search, memo);
        // Merged from the last child to the first, the order in which the stack of solveDFS takes
        // children up. Where solutions tie, the order of visiting decides which one is kept, so it
        // matters here.
        for (std::size_t index = children.size(); index-- > 0;) {
            outcome.addBelow(children[index].touch, children[index].chain, below[index], limit - 1);
        }
    } else {
        search->explore(*grid, limit, outcome);
    }
    // Counts too large for the statistics' 32 bits stop at their largest value.
    const auto bounded = [](std::int64_t count) {
        return static_cast<std::int32_t>(
            std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
    };
    for (int depth = 1; depth <= limit; ++depth) {
        // counts starts at depth 1 while depthStats is indexed by the depth itself, hence the
        // shift by one; entry 0 stays zero.
        const SolverCounts& counts = outcome.counts[static_cast<std::size_t>(depth - 1)];
        depthStats[static_cast<std::size_t>(depth)] = {
            bounded(counts.tried), bounded(counts.chained), bounded(counts.solved)};
    }
    const std::int64_t states = outcome.stateCount(limit);
    stateCount = bounded(states);
    // The total takes the full 64-bit count, not the bounded one.
    totalStateCount += states;
    if (!outcome.found) {
        return false;
    }
    // The board after the chosen touches is the one the search played them on.
    const SolverLine& line = outcome.chosen(grid->getMaxChain());
    // The search hands back touches alone, so they are played once more from the starting board to
    // obtain the final board and its largest chain.
    auto solution = std::make_unique<SolverState>(grid);
    for (std::size_t at = 0; at < line.length; ++at) {
        const Position tap = {line.touches[at].x, line.touches[at].y};
        solution->addTap(tap);
        solution->getGrid()->getAtomAtGridPos(tap)->tap();
        solution->getGrid()->runToStill();
    }
    solution->setMaxChain(solution->getGrid()->getMaxChain());
    best = std::move(solution);
    bestStats = depthStats[static_cast<std::size_t>(best->getDepth())];
    return true;
}

bool Solver::solveDFS(const Grid* grid, int limit) {
    if (grid->isSolved()) {
        return false;
    }
    best.reset();
    stateCount = 0;
    maxDepth = limit;
    // A negative limit must not reach the cast, where it would become an enormous size.
    depthStats.assign(static_cast<std::size_t>(std::max(limit + 1, 0)), DepthStat{});

    // A quick board is searched with the same order and judgement, but a child that will
    // never be expanded gets no state of its own: it is played on a scratch board, or not
    // played at all when its touch only takes a life.
    const bool quick = grid->getStepping() == Grid::Stepping::Quick;
    Grid scratch;
    std::vector<std::unique_ptr<SolverState>> stack;
    stack.push_back(std::make_unique<SolverState>(grid));
    while (!stack.empty()) {
        const std::unique_ptr<SolverState> state = std::move(stack.back());
        stack.pop_back();
        // Tested when a state is taken up, not when it is pushed, because takeBest may have
        // lowered maxDepth in between.
        if (state->getDepth() >= maxDepth) {
            continue;
        }
        const int depth = state->getDepth() + 1;
        Position from = {-1, -1};
        while (const Atom* atom = state->findNextAtom(from)) {
            // Moved on before the test below, so that an atom that cannot be tapped is passed over
            // and not found again.
            from = atom->getGridPosition();
            if (!atom->canBeTapped()) {
                continue;
            }
            stateCount += 1;
            if (quick && depth >= maxDepth) {
                if (SolverSearch::survivesTouch(*atom)) {
                    // Counted as tried, just as playTouch would count it, so that the shortcut
                    // does not alter the statistics.
                    depthStats[static_cast<std::size_t>(depth)].tried += 1;
                    continue;
                }
                state->getGrid()->copyInto(scratch);
                const TouchOutcome outcome = playTouch(scratch, from, depth);
                if (outcome.solved && isBetterSolution(depth, outcome.maxChain)) {
                    // The touch goes into a new state and not into the current one, whose
                    // remaining atoms are still to be tried from the same board.
                    auto solution = std::make_unique<SolverState>(&scratch);
                    for (const Position& tap : state->getTaps()) {
                        solution->addTap(tap);
                    }
                    solution->addTap(from);
                    solution->setMaxChain(outcome.maxChain);
                    takeBest(std::move(solution));
                }
                continue;
            }
            std::unique_ptr<SolverState> child(state->copy());
            child->addTap(from);
            const TouchOutcome outcome = playTouch(*child->getGrid(), from, depth);
            child->setMaxChain(outcome.maxChain);
            // A solved child is never pushed: going on from it could only give a longer solution.
            if (!outcome.solved) {
                stack.push_back(std::move(child));
            } else if (isBetterSolution(depth, outcome.maxChain)) {
                takeBest(std::move(child));
            }
        }
    }

    totalStateCount += stateCount;
    if (best == nullptr) {
        return false;
    }
    bestStats = depthStats[static_cast<std::size_t>(best->getDepth())];
    return true;
}

// Needs a depth that indexes depthStats, so at most the limit the search began with. The board is
// judged only after it has come to rest.
Solver::TouchOutcome Solver::playTouch(Grid& board, const Position& at, int depth) {
    board.getAtomAtGridPos(at)->tap();
    // The largest chain count read after a step: a touch whose every removal falls in its
    // final step reads 0 and does not count as chained.
    const int deepestChain = board.runToStill();
    DepthStat& stat = depthStats[static_cast<std::size_t>(depth)];
    stat.tried += 1;
    if (deepestChain != 0) {
        stat.chained += 1;
    }
    const bool solved = board.isSolved();
    if (solved) {
        stat.solved += 1;
    }
    return {solved, board.getMaxChain()};
}

bool Solver::isBetterSolution(int depth, int chain) const {
    // Fewer touches win; on equal touches a larger chain; on a tie the first one found stays.
    return best == nullptr || best->getDepth() > depth ||
           (best->getDepth() == depth && best->getMaxChain() < chain);
}

// Lowering maxDepth cuts off longer answers but not equal ones: after a solution of 3 touches,
// states at depth 3 are dropped, while those at depth 2 are still expanded in case a third touch
// gives a larger chain.
void Solver::takeBest(std::unique_ptr<SolverState> solution) {
    best = std::move(solution);
    maxDepth = std::min(maxDepth, best->getDepth());
}
