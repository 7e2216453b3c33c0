#include "BattlePlay.h"

#include "ai/AI.h"
#include "model/PlayerAtom.h"

#include <array>
#include <random>

namespace {
// Beyond this the battle is abandoned: no game between sensible players lasts that long.
constexpr int moveLimit = 1000;
constexpr int stepLimitPerMove = 100000;

struct Seat {
    bool eliminated = false;
    bool hasPlayed = false;
};

bool applyMove(Grid& board, const Position& move, int player) {
    if (!board.containsGridPos(move)) {
        return false;
    }
    if (Atom* atom = board.getAtomAtGridPos(move)) {
        if (!atom->canBeTapped() || atom->getType() != AtomType::Player ||
            static_cast<PlayerAtom*>(atom)->getPlayer() != player) {
            return false;
        }
        atom->tap();
        return true;
    }
    Atom* placed = board.createAtomAtGridPos(AtomType::Player, move);
    if (placed == nullptr) {
        return false;
    }
    static_cast<PlayerAtom*>(placed)->setPlayer(player);
    return true;
}

// Counts the cells as the battle screen does; the winner, or -1.
int judge(const Grid& board, std::array<Seat, 4>& seats) {
    int winner = -1;
    for (int i = 0; i < 4; ++i) {
        if (seats[static_cast<std::size_t>(i)].eliminated) {
            continue;
        }
        const int owned = board.getNumberOfPlayerAtoms(i);
        bool othersEmpty = true;
        for (int k = 0; k < 4; ++k) {
            if (k != i && !seats[static_cast<std::size_t>(k)].eliminated &&
                board.getNumberOfPlayerAtoms(k) > 0) {
                othersEmpty = false;
            }
        }
        if (owned > 1 && othersEmpty) {
            winner = i;
        }
        if (owned == 0 && seats[static_cast<std::size_t>(i)].hasPlayed) {
            seats[static_cast<std::size_t>(i)].eliminated = true;
        }
    }
    return winner;
}

int nextSeat(int current, const std::array<Seat, 4>& seats) {
    for (int i = 1; i <= 4; ++i) {
        const int candidate = (current + i) % 4;
        if (!seats[static_cast<std::size_t>(candidate)].eliminated) {
            return candidate;
        }
    }
    return current;
}
} // namespace

PlayedBattle playBattle(const Grid& board, int seatCount, std::uint32_t seed) {
    PlayedBattle battle;
    std::unique_ptr<Grid> play(board.copy());
    std::mt19937 random(seed);
    const AI::RandomSource draw = [&random] { return static_cast<long>(random() >> 1); };
    std::array<Seat, 4> seats;
    for (int i = seatCount; i < 4; ++i) {
        seats[static_cast<std::size_t>(i)].eliminated = true;
    }
    int current = 0;
    for (int move = 0; move < moveLimit && battle.winner < 0; ++move) {
        battle.positions.push_back({std::unique_ptr<Grid>(play->copy()), current});
        const Position chosen = AI(current, AI::Expert, draw).getBestTap(play.get());
        if (!applyMove(*play, chosen, current)) {
            break;
        }
        seats[static_cast<std::size_t>(current)].hasPlayed = true;
        for (int step = 0; step < stepLimitPerMove; ++step) {
            const bool still = play->step();
            if (!still && play->getChainCount() <= 25) {
                continue;
            }
            battle.winner = judge(*play, seats);
            if (battle.winner >= 0 || still) {
                break;
            }
        }
        if (!play->isFinished() && battle.winner < 0) {
            break;
        }
        current = nextSeat(current, seats);
    }
    return battle;
}
