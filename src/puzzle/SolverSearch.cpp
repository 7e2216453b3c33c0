/*
 * Searches every touch sequence below a board by playing each touch on a copy of it and going on
 * below the copies that are not solved. exploreBelow asks the memo first, and on a miss calls
 * explore, which expands the board, calls exploreBelow for each child and folds the results into
 * one outcome. Two touches above the last, recordTouches notes which cells each reaction could
 * have looked at, so that exploreLast can reuse results instead of replaying them. Boards, child
 * lists and codes are kept by touches left, so a deeper level does not overwrite those of the
 * level above.
 */
#include "puzzle/SolverSearch.h"

#include "model/Grid.h"
#include "model/LivingAtom.h"
#include "puzzle/SolverMemo.h"

namespace {
struct Played {
    bool solved;
    bool chained;
    std::int32_t chain;
};

// Plays the touch to the end on a board whose chains are counted afresh, and counts it.
Played play(Grid& board, const Position& at, SolverCounts& counts) {
    // The copy carries its parent's largest chain along; without the reset, getMaxChain would mix
    // it with this touch's own.
    board.resetMaxChain();
    board.getAtomAtGridPos(at)->tap();
    // A touch whose every removal falls in its final step reads 0 and does not count as chained.
    const bool chained = board.runToStill() != 0;
    if (chained) {
        counts.chained += 1;
    }
    const bool solved = board.isSolved();
    if (solved) {
        counts.solved += 1;
    }
    return {solved, chained, board.getMaxChain()};
}

SolverLine oneTouch(SolverTouch touch, std::int32_t chain) {
    SolverLine line;
    line.chain = chain;
    line.length = 1;
    line.touches[0] = touch;
    return line;
}
} // namespace

// An atom on its last life gives false and has to be played out, as does any type outside the
// three listed, whose life is not read.
bool SolverSearch::survivesTouch(const Atom& atom) {
    switch (atom.getType()) {
    case AtomType::Normal:
    case AtomType::Electric:
    case AtomType::Player:
        return static_cast<const LivingAtom&>(atom).getLife() > 1;
    default:
        return false;
    }
}

SolverSearch::SolverSearch(SolverMemo* memo) : memo(memo), scratch(std::make_unique<Grid>()) {}

// Defined here, where Grid is a complete type, because destroying the unique pointers to it needs
// the full definition.
SolverSearch::~SolverSearch() = default;

// Slots are added but never removed, so later searches reuse the boards. Growing the vector moves
// the pointers only, so references to boards already handed out stay valid.
Grid& SolverSearch::childSlot(int remaining, std::size_t index) {
    auto& slots = boards[static_cast<std::size_t>(remaining)];
    while (slots.size() <= index) {
        slots.push_back(std::make_unique<Grid>());
    }
    return *slots[index];
}

// Holds until the next expand with the same remaining. index must be below the number of children
// found, as later slots may hold boards of earlier searches.
const Grid& SolverSearch::childBoard(int remaining, std::size_t index) const {
    return *boards[static_cast<std::size_t>(remaining)][index];
}

// Child i of found always matches board slot i, because the slot index is the number of children
// found so far. If the second of three touches solves its board, it is played in slot 1 but not
// added, and the third touch then overwrites slot 1. With remaining 1, found stays empty.
void SolverSearch::expand(const Grid& board, int remaining, SolverOutcome& outcome,
                          std::vector<Child>& found) {
    outcome.clear(remaining);
    found.clear();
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
                found.push_back({touch, played.chained, played.chain});
            }
        }
    }
}

void SolverSearch::explore(const Grid& board, int remaining, SolverOutcome& outcome) {
    explore(board, remaining, outcome, nullptr, nullptr);
}

void SolverSearch::explore(const Grid& board, int remaining, SolverOutcome& outcome,
                           const LastTouchHints* hints, const SolverBoardCode* code) {
    if (remaining == 1 && hints != nullptr && code != nullptr) {
        exploreLast(board, *code, outcome, *hints);
        return;
    }
    auto& found = children[static_cast<std::size_t>(remaining)];
    expand(board, remaining, outcome, found);
    const bool recorded = remaining == 2 && recordTouches(board, found.size());
    // The child of the last touch in row order is searched first.
    SolverOutcome& below = outcomes[static_cast<std::size_t>(remaining - 1)];
    // The order decides ties: among solutions with equal chains the outcome keeps the one met
    // first, so turning the loop round could change the chosen solution.
    for (std::size_t index = found.size(); index-- > 0;) {
        const Grid& child = childBoard(remaining, index);
        if (recorded) {
            const LastTouchHints childHints = {&touchRecords, childChanges[index]};
            exploreBelow(child, 1, below, &childHints, &childCodes[index]);
        } else {
            exploreBelow(child, remaining - 1, below, nullptr, nullptr);
        }
        // Must run before the next child reuses below. It puts this touch in front of the child's
        // lines and raises their chain to at least its own: a touch with chain 5 above a line of 3
        // gives 5.
        outcome.addBelow(found[index].touch, found[index].chain, below, remaining - 1);
    }
}

void SolverSearch::exploreBelow(const Grid& board, int remaining, SolverOutcome& outcome) {
    exploreBelow(board, remaining, outcome, nullptr, nullptr);
}

// A board that cannot be described leaves code null and is searched without the memo. The
// description sits in the slot for its own remaining, so it is still intact for keep after the
// recursion.
void SolverSearch::exploreBelow(const Grid& board, int remaining, SolverOutcome& outcome,
                                const LastTouchHints* hints, const SolverBoardCode* code) {
    if (code == nullptr && memo != nullptr) {
        SolverBoardCode& described = codes[static_cast<std::size_t>(remaining)];
        if (described.describe(board)) {
            code = &described;
        }
    }
    if (memo != nullptr && code != nullptr && memo->find(*code, remaining, outcome)) {
        return;
    }
    explore(board, remaining, outcome, hints, code);
    if (memo != nullptr && code != nullptr) {
        memo->keep(*code, remaining, outcome);
    }
}

bool SolverSearch::recordTouches(const Grid& board, std::size_t childCount) {
    const Position& size = board.getSize();
    const auto cells = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    if (cells > 64 || !parentCode.describe(board)) {
        return false;
    }
    const auto rows = static_cast<std::size_t>(size.y);
    // Shifts in two steps because a column may have 64 rows, and shifting a 64-bit value by 64 is
    // undefined. With 5 rows this gives 31, the five lowest bits.
    const std::uint64_t firstColumn = (std::uint64_t{1} << (rows - 1) << 1) - 1;
    std::uint64_t firstRow = 0;
    for (std::size_t x = 0; x < static_cast<std::size_t>(size.x); ++x) {
        firstRow |= std::uint64_t{1} << (x * rows);
    }
    const std::vector<std::uint8_t>& before = parentCode.getCells();
    const std::vector<Child>& found = children[2];
    // Touches that solved the parent are not in the child list, so their records stay unplayed and
    // exploreLast plays them for real.
    touchRecords.assign(cells, TouchRecord{});
    childChanges.resize(childCount);
    if (childCodes.size() < childCount) {
        childCodes.resize(childCount);
    }
    for (std::size_t index = 0; index < childCount; ++index) {
        const SolverTouch touch = found[index].touch;
        const std::size_t own = std::size_t{touch.x} * rows + touch.y;
        SolverBoardCode& code = childCodes[index];
        // One child that cannot be described drops the records for all of them, and explore then
        // searches each child without hints.
        if (!code.describe(childBoard(2, index))) {
            return false;
        }
        const std::vector<std::uint8_t>& after = code.getCells();
        std::uint64_t changed = 0;
        std::uint64_t seen = std::uint64_t{1} << own;
        for (std::size_t cell = 0; cell < cells; ++cell) {
            if (before[cell] == after[cell]) {
                continue;
            }
            changed |= std::uint64_t{1} << cell;
            // With 5 rows, a burst at cell 7 (column 1, row 2) adds bits 5 to 9 for its column and
            // bits 2, 7, 12 and so on for its row.
            if (after[cell] == 0) {
                // A burst atom: its shots and its lightning look along its column and its row.
                seen |= firstColumn << (cell / rows * rows) | firstRow << (cell % rows);
            }
        }
        childChanges[index] = changed;
        touchRecords[own] = {true, found[index].chained, found[index].chain, seen};
    }
    return true;
}

void SolverSearch::exploreLast(const Grid& board, const SolverBoardCode& code,
                               SolverOutcome& outcome, const LastTouchHints& hints) {
    // A last touch whose reaction on the parent looked at no cell that the touch leading here
    // changed plays out here exactly as it did there: the same atoms burst in the same ticks.
    // It then solves this board when it removes every atom left to burst.
    constexpr std::uint8_t wall = static_cast<int>(AtomType::Wall) << SolverBoardCode::kindShift;
    const std::vector<std::uint8_t>& cells = code.getCells();
    int burstable = 0;
    for (const std::uint8_t cell : cells) {
        burstable += cell != 0 && cell != wall && (cell & SolverBoardCode::burstBit) == 0 ? 1 : 0;
    }
    outcome.clear(1);
    SolverCounts& counts = outcome.counts[0];
    const Position& size = board.getSize();
    const auto rows = static_cast<std::size_t>(size.y);
    // Goes across the rows as expand does, so solutions are met in the same order, although the
    // cells are indexed by column.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const std::size_t index =
                static_cast<std::size_t>(x) * rows + static_cast<std::size_t>(y);
            const std::uint8_t cell = cells[index];
            if (cell == 0 || cell == wall || (cell & SolverBoardCode::burstBit) != 0) {
                continue;
            }
            counts.tried += 1;
            // Only a last life bursts; any other touch takes one life and sets nothing off.
            if ((cell & SolverBoardCode::lifeBits) > 1) {
                continue;
            }
            const SolverTouch touch = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
            const TouchRecord& record = (*hints.parentTouches)[index];
            // A single shared bit is enough to force a replay: if the reaction looked at cell 7
            // and the touch leading here changed cell 7, it may now run differently.
            if (record.played && (record.seenCells & hints.changedCells) == 0) {
                counts.chained += record.chained ? 1 : 0;
                // With 4 atoms left to burst, a recorded chain of 4 solves this board, while one
                // of 3 does not.
                if (record.chain == burstable) {
                    counts.solved += 1;
                    outcome.addSolution(oneTouch(touch, record.chain));
                }
                continue;
            }
            board.copyInto(*scratch);
            const Played played = play(*scratch, {x, y}, counts);
            if (played.solved) {
                outcome.addSolution(oneTouch(touch, played.chain));
            }
        }
    }
}
