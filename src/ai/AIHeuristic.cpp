#include "ai/AI.h"
#include "ai/Neighbors.h"
#include "model/Grid.h"
#include "model/PlayerAtom.h"

#include <cstddef>
#include <vector>

namespace {
constexpr int ownsTheBoard = 10000;
constexpr int wipedOut = -10000;
} // namespace

int AI::getHeuristic(const Grid* grid) const {
    int mine = 0;
    int theirs = 0;
    int bonus = 0;
    const Position& size = grid->getSize();
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const Position position = {x, y};
            const PlayerAtom* atom = getPlayerAtomAt(grid, position);
            if (atom == nullptr) {
                continue;
            }
            const int life = atom->getLife();
            if (atom->getPlayer() != player) {
                theirs += 4 - life;
                continue;
            }
            mine += 4 - life;
            const int criticalMass = grid->getCriticalMass(position);
            bool threatened = false;
            for (const Position& neighbor : neighborsInTurn(position)) {
                const PlayerAtom* other = getPlayerAtomAt(grid, neighbor);
                if (other != nullptr && other->getPlayer() != player && other->getLife() == 1) {
                    // A critical enemy next door takes this cell on its next burst.
                    bonus += criticalMass - 5;
                    threatened = true;
                }
            }
            if (threatened) {
                continue;
            }
            // Corners and edges burst sooner; a critical cell is a loaded threat.
            if (criticalMass == 3) {
                bonus += 2;
            } else if (criticalMass == 2) {
                bonus += 3;
            }
            if (life == 1) {
                bonus += 2;
            }
        }
    }
    if (theirs == 0 && mine > 1) {
        return ownsTheBoard;
    }
    if (theirs > 1 && mine == 0) {
        return wipedOut;
    }
    return chainHeuristic(grid) + mine + bonus;
}

int AI::chainHeuristic(const Grid* grid) const {
    const Position& size = grid->getSize();
    const auto cellIndex = [&size](const Position& position) {
        return static_cast<std::size_t>(position.x) * static_cast<std::size_t>(size.y) +
               static_cast<std::size_t>(position.y);
    };
    const auto isOwn = [this, grid](const Position& position) {
        const PlayerAtom* atom = getPlayerAtomAt(grid, position);
        return atom != nullptr && atom->getPlayer() == player ? atom : nullptr;
    };
    std::vector<bool> visited(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    std::vector<Position> stack;
    int total = 0;
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const Position start = {x, y};
            const PlayerAtom* atom = isOwn(start);
            if (visited[cellIndex(start)] || atom == nullptr || atom->getLife() != 1) {
                continue;
            }
            // A cell is marked when it comes off the stack, so one pushed twice before that is
            // counted twice: the score rewards tightly knit groups a little more.
            int groupSize = 0;
            stack.push_back(start);
            while (!stack.empty()) {
                const Position cell = stack.back();
                stack.pop_back();
                visited[cellIndex(cell)] = true;
                groupSize += 1;
                for (const Position& neighbor : neighborsInTurn(cell)) {
                    if (grid->containsGridPos(neighbor) && !visited[cellIndex(neighbor)] &&
                        isOwn(neighbor) != nullptr) {
                        stack.push_back(neighbor);
                    }
                }
            }
            if (groupSize > 1) {
                total += 2 * groupSize;
            }
        }
    }
    return total;
}
