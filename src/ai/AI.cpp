/*
 * Supplies the seat's view of a board cell by cell and its source of chance. getRandomTap gathers
 * the legal moves and lets draw pick one; chooseCandidate makes its pick through the same draw.
 * None of these methods changes the grid.
 */
#include "ai/AI.h"

#include "ai/Neighbors.h"
#include "model/Grid.h"
#include "model/PlayerAtom.h"
#include "rules/Battle.h"

#include <cstdlib>
#include <utility>

AI::AI(int player, AILevel level) : AI(player, level, [] { return lrand48(); }) {}

AI::AI(int player, AILevel level, RandomSource random)
    : player(player), level(level), random(std::move(random)) {}

PlayerAtom* AI::getPlayerAtomAt(const Grid* grid, const Position& position) const {
    Atom* atom = grid->getAtomAtGridPos(position);
    if (atom == nullptr || atom->getType() != AtomType::Player || atom->isDestroyed()) {
        return nullptr;
    }
    return static_cast<PlayerAtom*>(atom);
}

void AI::getNeighbors(const Grid* grid, const Position& position,
                      std::vector<Position>& neighbors) const {
    for (const Position& neighbor : neighborsInTurn(position)) {
        if (grid->containsGridPos(neighbor)) {
            neighbors.push_back(neighbor);
        }
    }
}

Position AI::getRandomTap(const Grid* grid) const {
    std::vector<Position> moves;
    const Position& size = grid->getSize();
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const Position position = {x, y};
            if (Battle::isLegal(*grid, player, position)) {
                moves.push_back(position);
            }
        }
    }
    // (0, 0) can also be a legal move, so the result alone does not tell a caller that there was
    // none.
    if (moves.empty()) {
        return {0, 0};
    }
    return moves[draw(moves.size())];
}

// count is the divisor and must not be zero, which is why callers deal with an empty list first.
// With 5 moves, a drawn 13 picks index 3.
std::size_t AI::draw(std::size_t count) const {
    // Taken as unsigned so that a substituted source can never pick outside the moves.
    return static_cast<std::size_t>(static_cast<unsigned long>(random()) % count);
}
