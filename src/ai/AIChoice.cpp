#include "ai/AI.h"
#include "ai/BoardReading.h"
#include "model/Grid.h"
#include "model/PlayerAtom.h"
#include "rules/Battle.h"

#include <algorithm>
#include <array>

namespace {
// A chain reaction that has removed more atoms than this is judged where it stands.
constexpr int chainCap = 100;

void runChainReaction(Grid& board) {
    if (board.isFinished()) {
        return;
    }
    while (!board.step() && board.getChainCount() <= chainCap) {
    }
}

bool isBetter(const AI::AICandidate& a, const AI::AICandidate& b) {
    if (a.score != b.score) {
        return a.score > b.score;
    }
    return a.opponentsScore < b.opponentsScore;
}
} // namespace

std::vector<AI::AICandidate> AI::getCandidates(const Grid* grid) const {
    // The mover first, then every other seat whether or not it takes part.
    BoardReading::Seats seats;
    seats.players[seats.count++] = player;
    for (int seat = 0; seat < 4; ++seat) {
        if (seat != player) {
            seats.players[seats.count++] = seat;
        }
    }
    std::vector<AICandidate> candidates;
    const auto judge = [&seats, &candidates](const Position& position,
                                             const BoardReading& outcome) {
        const std::array<int, BoardReading::maxSeats> scores = outcome.heuristicsFor(seats);
        AICandidate candidate;
        candidate.position = position;
        candidate.score = scores[0];
        for (std::size_t i = 1; i < seats.count; ++i) {
            candidate.opponentsScore += scores[i];
        }
        candidates.push_back(candidate);
    };
    BoardReading before;
    before.read(*grid);
    BoardReading after;
    // One board for every move that has to be played out, refilled from the original each time.
    Grid trial;
    const Position& size = grid->getSize();
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const Position position = {x, y};
            if (!Battle::isLegal(*grid, player, position)) {
                continue;
            }
            // A touch on an own cell, or a placement on an empty position.
            const PlayerAtom* atom = getPlayerAtomAt(grid, position);
            if (before.isSettled() && (atom == nullptr || atom->getLife() > 1)) {
                // A placement, or a touch that leaves the cell alive, sets nothing off on a
                // settled board: it is judged on the board as it is, with that one cell changed.
                if (atom == nullptr) {
                    before.place(position, player);
                } else {
                    before.wear(position);
                }
                judge(position, before);
                before.restore();
                continue;
            }
            grid->copyInto(trial);
            if (atom != nullptr) {
                trial.getAtomAtGridPos(position)->tap();
            } else if (Atom* placed = trial.createAtomAtGridPos(AtomType::Player, position)) {
                static_cast<PlayerAtom*>(placed)->setPlayer(player);
            }
            runChainReaction(trial);
            after.read(trial);
            judge(position, after);
        }
    }
    return candidates;
}

Position AI::chooseCandidate(std::vector<AICandidate> candidates) const {
    if (candidates.empty()) {
        return {0, 0};
    }
    std::sort(candidates.begin(), candidates.end(), isBetter);
    const std::size_t count = candidates.size();
    const AICandidate& best = candidates.front();
    std::size_t eligible = 0;
    switch (level) {
    case Easy:
        eligible = count;
        break;
    case Medium:
        if (count == 1) {
            return best.position;
        }
        eligible = count / 2;
        break;
    case Hard: {
        while (eligible < count && candidates[eligible].score == best.score) {
            ++eligible;
        }
        // A second-best score within three quarters of the best joins it.
        if (eligible < count && static_cast<float>(candidates[eligible].score) >=
                                    0.75f * static_cast<float>(best.score)) {
            const int secondScore = candidates[eligible].score;
            while (eligible < count && candidates[eligible].score == secondScore) {
                ++eligible;
            }
        }
        break;
    }
    case Expert:
        while (eligible < count && candidates[eligible].score == best.score &&
               candidates[eligible].opponentsScore == best.opponentsScore) {
            ++eligible;
        }
        break;
    default:
        return {0, 0};
    }
    return candidates[draw(eligible)].position;
}

Position AI::getBestTap(const Grid* grid) const {
    return chooseCandidate(getCandidates(grid));
}
