/*
 * Turns a board into a flat array of cells and scores it for one or several players from that
 * array alone. read fills the array and works out each critical mass, so it has to come before
 * everything else. place and wear then change a single cell to try a move and keep its old value
 * for restore. heuristicsFor sums held life and position bonuses in one pass and leaves the groups
 * to addChains, which chainsFor also uses by itself.
 */
#include "ai/BoardReading.h"

#include "ai/Neighbors.h"
#include "model/Grid.h"
#include "model/PlayerAtom.h"

namespace {
constexpr int ownsTheBoard = 10000;
constexpr int wipedOut = -10000;
} // namespace

void BoardReading::read(const Grid& grid) {
    const Position& size = grid.getSize();
    // The links depend only on the board's size, so another board of the same size reuses them.
    // Both sizes are set before linkCells runs, because indexOf multiplies by height.
    if (size.x != width || size.y != height || around.empty()) {
        width = size.x;
        height = size.y;
        linkCells();
    }
    settled = true;
    cells.assign(around.size(), Cell{});
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const Atom* atom = grid.getAtomAtGridPos({x, y});
            if (atom == nullptr) {
                continue;
            }
            Cell& cell = cells[indexOf({x, y})];
            settled = settled && !atom->isDestroyed();
            const AtomType type = atom->getType();
            cell.wall = type == AtomType::Wall;
            if (type == AtomType::Player && !atom->isDestroyed()) {
                const auto* playerAtom = static_cast<const PlayerAtom*>(atom);
                cell.playerCell = true;
                cell.owner = playerAtom->getPlayer();
                cell.life = playerAtom->getLife();
            }
        }
    }
    // The board's critical mass: open neighbours on the board (walls do not count), at least 2.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // This needs a pass of its own: during the first one, a neighbour later in index order has
        // not been read yet and could still turn out to be a wall.
        int open = 0;
        for (std::uint32_t k = 0; k < around[i].count; ++k) {
            open += cells[around[i].cells[k]].wall ? 0 : 1;
        }
        cells[i].criticalMass = open < 2 ? 2 : open;
    }
}

void BoardReading::linkCells() {
    around.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Around{});
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            Around& links = around[indexOf({x, y})];
            for (const Position& n : neighborsInTurn({x, y})) {
                if (n.x >= 0 && n.x < width && n.y >= 0 && n.y < height) {
                    links.cells[links.count++] = static_cast<std::uint32_t>(indexOf(n));
                }
            }
        }
    }
}

// Only one change can be pending: a second place or wear before restore would overwrite the saved
// cell.
void BoardReading::place(const Position& position, int player) {
    changedIndex = indexOf(position);
    Cell& cell = cells[changedIndex];
    changedCell = cell;
    cell.playerCell = true;
    cell.owner = player;
    // A new cell starts one life below its critical mass: 3 lives with four open neighbours, but 1
    // in an open corner, where it is critical at once.
    cell.life = cell.criticalMass - 1;
}

void BoardReading::wear(const Position& position) {
    changedIndex = indexOf(position);
    changedCell = cells[changedIndex];
    cells[changedIndex].life -= 1;
}

void BoardReading::restore() {
    cells[changedIndex] = changedCell;
}

std::size_t BoardReading::seatIndex(const Seats& seats, int player) {
    for (std::size_t i = 0; i < seats.count; ++i) {
        if (seats.players[i] == player) {
            return i;
        }
    }
    return maxSeats;
}

int BoardReading::positionBonus(std::size_t index) const {
    const Cell& cell = cells[index];
    int bonus = 0;
    bool threatened = false;
    for (std::uint32_t k = 0; k < around[index].count; ++k) {
        const Cell& next = cells[around[index].cells[k]];
        // Each critical enemy costs 5 minus this cell's critical mass: 1 in the open middle, 3 in
        // a corner. Two of them beside a corner cell give -6.
        if (next.playerCell && next.owner != cell.owner && next.life == 1) {
            // A critical enemy next door takes this cell on its next burst.
            bonus += cell.criticalMass - 5;
            threatened = true;
        }
    }
    if (threatened) {
        return bonus;
    }
    // Corners and edges burst sooner; a critical cell is a loaded threat.
    if (cell.criticalMass == 3) {
        bonus += 2;
    } else if (cell.criticalMass == 2) {
        bonus += 3;
    }
    if (cell.life == 1) {
        bonus += 2;
    }
    return bonus;
}

std::array<int, BoardReading::maxSeats> BoardReading::heuristicsFor(const Seats& seats) const {
    std::array<int, maxSeats> mine{};
    std::array<int, maxSeats> bonus{};
    int held = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        if (!cell.playerCell) {
            continue;
        }
        // Life counts in reverse: a cell with 1 life is worth 3, one with 3 lives only 1. held
        // also takes in owners outside the given seats, so heuristicFor, which passes a single
        // seat, still weighs it against all the others.
        held += 4 - cell.life;
        const std::size_t seat = seatIndex(seats, cell.owner);
        if (seat == maxSeats) {
            continue;
        }
        mine[seat] += 4 - cell.life;
        bonus[seat] += positionBonus(i);
    }
    std::array<int, maxSeats> scores{};
    std::array<bool, maxSeats> wantsChains{};
    for (std::size_t i = 0; i < seats.count; ++i) {
        const int theirs = held - mine[i];
        // A lone cell with 3 lives makes mine 1, which does not yet count as owning the board. An
        // empty board has 0 on both sides and falls through to the ordinary sum.
        if (theirs == 0 && mine[i] > 1) {
            scores[i] = ownsTheBoard;
        } else if (theirs > 1 && mine[i] == 0) {
            scores[i] = wipedOut;
        } else {
            scores[i] = mine[i] + bonus[i];
            wantsChains[i] = true;
        }
    }
    addChains(seats, wantsChains, scores);
    return scores;
}

int BoardReading::heuristicFor(int player) const {
    Seats seats;
    seats.players[0] = player;
    seats.count = 1;
    return heuristicsFor(seats)[0];
}

int BoardReading::chainsFor(int player) const {
    Seats seats;
    seats.players[0] = player;
    seats.count = 1;
    std::array<int, maxSeats> totals{};
    addChains(seats, {true}, totals);
    return totals[0];
}

void BoardReading::addChains(const Seats& seats, const std::array<bool, maxSeats>& wanted,
                             std::array<int, maxSeats>& totals) const {
    bool any = false;
    for (std::size_t i = 0; i < seats.count; ++i) {
        any = any || wanted[i];
    }
    if (!any) {
        return;
    }
    visited.assign(cells.size(), 0);
    for (std::size_t start = 0; start < cells.size(); ++start) {
        const Cell& first = cells[start];
        if (visited[start] != 0 || !first.playerCell || first.life != 1) {
            continue;
        }
        const std::size_t seat = seatIndex(seats, first.owner);
        if (seat == maxSeats || !wanted[seat]) {
            continue;
        }
        // A cell is marked when it comes off the stack, so one pushed twice before that is
        // counted twice: the score rewards tightly knit groups a little more.
        int groupSize = 0;
        // In a 2 × 2 block of one owner, five cells come off the stack: one neighbour of the start
        // is pushed again by the far cell before it is marked. The block then adds 10 to its seat.
        stack.assign(1, static_cast<std::uint32_t>(start));
        while (!stack.empty()) {
            const std::uint32_t index = stack.back();
            stack.pop_back();
            visited[index] = 1;
            groupSize += 1;
            for (std::uint32_t k = 0; k < around[index].count; ++k) {
                const std::uint32_t next = around[index].cells[k];
                // Only the starting cell has to be critical. Life is not checked here, so cells of
                // the same owner with more lives join the group too.
                if (visited[next] == 0 && cells[next].playerCell &&
                    cells[next].owner == first.owner) {
                    stack.push_back(next);
                }
            }
        }
        if (groupSize > 1) {
            totals[seat] += 2 * groupSize;
        }
    }
}
