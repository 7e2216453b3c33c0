#include "model/Grid.h"

#include <algorithm>
#include <limits>

// The quick tick of a board without a view. It keeps every rule of the one-unit tick and
// skips only work whose outcome is known: no kind of atom does anything in its step, so the
// atom pass is left out; the removal pass runs only after a burst; and a shot whose next moves
// cannot reach a cell where something may happen, nor leave the board, moves without looking.
// Every move that might matter is made with the shot's own step, exactly as in a one-unit tick.

namespace {
constexpr int cellUnits = 15;

// The largest multiple of 15 at or below value.
int centreAtOrBelow(int value) {
    const int remainder = value % cellUnits;
    return value - (remainder < 0 ? remainder + cellUnits : remainder);
}
} // namespace

bool Grid::stepQuickly() {
    moveProtonsQuickly();
    if (!burstCells.empty()) {
        removeBurstCells();
    }
    // After a removal pass, or with no burst since the last one, no burst atom is left.
    const bool still = protons.empty();
    if (still) {
        chainCount = 0;
    }
    return still;
}

int Grid::runToStill() {
    if (takesQuickSteps()) {
        return runToStillQuickly();
    }
    int largestChain = 0;
    while (!isFinished()) {
        step();
        largestChain = std::max(largestChain, chainCount);
    }
    return largestChain;
}

int Grid::runToStillQuickly() {
    // The quick ticks, with one more saving: nobody can look at the shots until the board is
    // still, and by then they are all spent. So a shot's position is left where it stood after
    // tick flightStamp and brought up to date only before a move that may matter (flightDue),
    // and the ticks in which no shot is due are not run at all: in them nothing bursts and
    // nothing is removed, so the chain count read after them is the one read before.
    int largestChain = 0;
    int tick = 0;
    int nextTick = std::numeric_limits<int>::max();
    for (const std::unique_ptr<Proton>& proton : protons) {
        proton->flightStamp = 0;
        proton->flightDue = proton->quietLayout == layoutVersion ? proton->quietMoves + 1 : 1;
        nextTick = std::min(nextTick, proton->flightDue);
    }
    while (!protons.empty() || !burstCells.empty()) {
        // A burst waiting for removal is removed by the very next tick.
        const int lastTick = tick;
        tick = burstCells.empty() ? nextTick : tick + 1;
        if (tick > lastTick + 1) {
            largestChain = std::max(largestChain, chainCount);
        }
        const std::uint32_t layoutBefore = layoutVersion;
        nextTick = std::numeric_limits<int>::max();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < protons.size(); ++i) {
            Proton* proton = protons[i].get();
            if (proton->flightStamp < 0) {
                // Fired in this tick: its first move is in this tick too.
                proton->flightStamp = tick - 1;
                proton->flightDue = tick + countQuietMoves(*proton);
                proton->quietLayout = layoutVersion;
            }
            if (proton->flightDue == tick || proton->quietLayout != layoutVersion) {
                proton->moveUnits(tick - 1 - proton->flightStamp);
                proton->step();
                if (proton->isDestroyed()) {
                    protons[i].reset();
                    continue;
                }
                proton->flightStamp = tick;
                proton->flightDue = tick + countQuietMoves(*proton) + 1;
                proton->quietLayout = layoutVersion;
            }
            nextTick = std::min(nextTick, proton->flightDue);
            keep(i, kept);
        }
        protons.resize(kept);
        // A cell that gained an atom may lie in the way of shots counted before it did.
        if (layoutVersion != layoutBefore) {
            nextTick = tick + 1;
        }
        if (!burstCells.empty()) {
            removeBurstCells();
        }
        if (protons.empty()) {
            chainCount = 0;
        }
        largestChain = std::max(largestChain, chainCount);
    }
    return largestChain;
}

void Grid::removeBurstCells() {
    // The same atoms as the one-unit removal pass, which visits every cell: the counters come
    // out the same whatever the order, and without a view nobody hears of the removals.
    for (const Position& cell : burstCells) {
        const Atom* atom = getAtomAtGridPos(cell);
        if (atom != nullptr && atom->isDestroyed()) {
            destroyAtomAtGridPos(cell.x, cell.y);
            chainCount += 1;
            maxChain = std::max(maxChain, chainCount);
        }
    }
    burstCells.clear();
}

void Grid::moveProtonsQuickly() {
    // Shots fired during the walk are appended behind it and move in this same tick; spent
    // shots are dropped as the walk passes, keeping the others in order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < protons.size(); ++i) {
        Proton* proton = protons[i].get();
        if (proton->quietMoves > 0 && proton->quietLayout == layoutVersion) {
            proton->quietMoves -= 1;
            proton->moveOneUnit();
        } else {
            proton->step();
            if (proton->isDestroyed()) {
                protons[i].reset();
                continue;
            }
            proton->quietMoves = countQuietMoves(*proton);
            proton->quietLayout = layoutVersion;
        }
        keep(i, kept);
    }
    protons.resize(kept);
}

int Grid::countQuietMoves(const Proton& proton) const {
    const Position& at = proton.position;
    const bool horizontal =
        proton.direction == Direction::Left || proton.direction == Direction::Right;
    const bool forward = proton.direction == Direction::Up || proton.direction == Direction::Right;
    const int along = horizontal ? at.x : at.y;
    const int across = horizontal ? at.y : at.x;
    const int acrossMin = horizontal ? worldMin.y : worldMin.x;
    const int acrossMax = horizontal ? worldMax.y : worldMax.x;
    const int alongMin = horizontal ? worldMin.x : worldMin.y;
    const int alongMax = horizontal ? worldMax.x : worldMax.y;
    const int next = forward ? along + 1 : along - 1;
    if (across < acrossMin || across > acrossMax || next < alongMin || next > alongMax) {
        return 0;
    }
    // The move on which the shot would leave the board.
    int eventful = forward ? alongMax - along + 1 : along - alongMin + 1;

    const ProtonType type = proton.getType();
    if (type == ProtonType::Base || across % cellUnits != 0) {
        return eventful - 1;
    }
    // Cell centres ahead, by their index along the way: a player's shot stops at the first one,
    // a normal shot at the first one that holds an atom.
    const int step = forward ? 1 : -1;
    int cellAlong =
        (forward ? centreAtOrBelow(along) + cellUnits : centreAtOrBelow(along - 1)) / cellUnits;
    const int firstMoves = forward ? cellAlong * cellUnits - along : along - cellAlong * cellUnits;
    if (type == ProtonType::Player) {
        return std::min(eventful, firstMoves) - 1;
    }
    const int cellAcross = across / cellUnits;
    const int cellsAcross = horizontal ? size.y : size.x;
    const int cellsAlong = horizontal ? size.x : size.y;
    if (cellAcross < 0 || cellAcross >= cellsAcross) {
        return eventful - 1;
    }
    const auto stride = static_cast<std::ptrdiff_t>(horizontal ? size.y : 1);
    for (int moves = firstMoves; moves < eventful; moves += cellUnits, cellAlong += step) {
        if (cellAlong < 0 || cellAlong >= cellsAlong) {
            continue;
        }
        const std::ptrdiff_t index =
            horizontal ? cellAlong * stride + cellAcross
                       : cellAcross * static_cast<std::ptrdiff_t>(size.y) + cellAlong;
        if (atoms[static_cast<std::size_t>(index)] != nullptr) {
            return moves - 1;
        }
    }
    return eventful - 1;
}
