#include "puzzle/SolverSearch.h"

#include "model/Grid.h"
#include "model/LivingAtom.h"
#include "puzzle/SolverMemo.h"

namespace {
// A touch that leaves its atom alive takes one life and sets nothing off: the board stays
// still and unsolved.
bool survivesTouch(const Atom& atom) {
    switch (atom.getType()) {
    case AtomType::Normal:
    case AtomType::Electric:
    case AtomType::Player:
        return static_cast<const LivingAtom&>(atom).getLife() > 1;
    default:
        return false;
    }
}

struct Played {
    bool solved;
    std::int32_t chain;
};

// Plays the touch to the end on a board whose chains are counted afresh, and counts it.
Played play(Grid& board, const Position& at, SolverCounts& counts) {
    board.resetMaxChain();
    board.getAtomAtGridPos(at)->tap();
    // A touch whose every removal falls in its final step reads 0 and does not count as chained.
    if (board.runToStill() != 0) {
        counts.chained += 1;
    }
    const bool solved = board.isSolved();
    if (solved) {
        counts.solved += 1;
    }
    return {solved, board.getMaxChain()};
}

SolverLine oneTouch(SolverTouch touch, std::int32_t chain) {
    SolverLine line;
    line.chain = chain;
    line.length = 1;
    line.touches[0] = touch;
    return line;
}
} // namespace

Grid& SolverSearch::childSlot(int remaining, std::size_t index) {
    auto& slots = boards[static_cast<std::size_t>(remaining)];
    while (slots.size() <= index) {
        slots.push_back(std::make_unique<Grid>());
    }
    return *slots[index];
}

const Grid& SolverSearch::childBoard(int remaining, std::size_t index) const {
    return *boards[static_cast<std::size_t>(remaining)][index];
}

void SolverSearch::expand(const Grid& board, int remaining, SolverOutcome& outcome,
                          std::vector<Child>& found) {
    outcome.clear(remaining);
    found.clear();
    if (scratch == nullptr) {
        scratch = std::make_unique<Grid>();
    }
    SolverCounts& counts = outcome.counts[0];
    const Position& size = board.getSize();
    // Row order: across each row, rows upward.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Position at = {x, y};
            const Atom* atom = board.getAtomAtGridPos(at);
            if (atom == nullptr || atom->isDestroyed() || !atom->canBeTapped()) {
                continue;
            }
            counts.tried += 1;
            const SolverTouch touch = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
            if (remaining == 1) {
                // A last touch is played on scratch, or not at all when it only takes a life.
                if (survivesTouch(*atom)) {
                    continue;
                }
                board.copyInto(*scratch);
                const Played played = play(*scratch, at, counts);
                if (played.solved) {
                    outcome.addSolution(oneTouch(touch, played.chain));
                }
                continue;
            }
            Grid& child = childSlot(remaining, found.size());
            board.copyInto(child);
            const Played played = play(child, at, counts);
            if (played.solved) {
                outcome.addSolution(oneTouch(touch, played.chain));
            } else {
                found.push_back({touch, played.chain});
            }
        }
    }
}

void SolverSearch::explore(const Grid& board, int remaining, SolverOutcome& outcome) {
    auto& found = children[static_cast<std::size_t>(remaining)];
    expand(board, remaining, outcome, found);
    // The child of the last touch in row order is searched first.
    SolverOutcome& below = outcomes[static_cast<std::size_t>(remaining - 1)];
    for (std::size_t index = found.size(); index-- > 0;) {
        exploreBelow(childBoard(remaining, index), remaining - 1, below);
        outcome.addBelow(found[index].touch, found[index].chain, below, remaining - 1);
    }
}

void SolverSearch::exploreBelow(const Grid& board, int remaining, SolverOutcome& outcome) {
    SolverBoardCode& code = codes[static_cast<std::size_t>(remaining)];
    const bool described = memo != nullptr && code.describe(board);
    if (described && memo->find(code, remaining, outcome)) {
        return;
    }
    explore(board, remaining, outcome);
    if (described) {
        memo->keep(code, remaining, outcome);
    }
}
