#include "rules/Battle.h"

#include "model/Grid.h"
#include "model/PlayerAtom.h"

void Battle::setSeat(int seat, const Seat& setup) {
    if (seat >= 0 && seat < seatCount) {
        seats[static_cast<std::size_t>(seat)] = setup;
    }
}

const Battle::Seat& Battle::getSeat(int seat) const {
    static const Seat emptySeat{0, true, false, false, 1};
    if (seat < 0 || seat >= seatCount) {
        return emptySeat;
    }
    return seats[static_cast<std::size_t>(seat)];
}

bool Battle::isLegal(const Grid& board, int player, const Position& position) {
    if (!board.containsGridPos(position)) {
        return false;
    }
    const Atom* atom = board.getAtomAtGridPos(position);
    if (atom == nullptr) {
        return true;
    }
    return atom->getType() == AtomType::Player && !atom->isDestroyed() && atom->canBeTapped() &&
           static_cast<const PlayerAtom*>(atom)->getPlayer() == player;
}

bool Battle::play(Grid& board, const Position& position) {
    if (!isLegal(board, currentPlayer, position)) {
        return false;
    }
    if (Atom* atom = board.getAtomAtGridPos(position)) {
        atom->tap();
    } else {
        Atom* placed = board.createAtomAtGridPos(AtomType::Player, position);
        if (placed == nullptr) {
            return false;
        }
        static_cast<PlayerAtom*>(placed)->setPlayer(currentPlayer);
    }
    seats[static_cast<std::size_t>(currentPlayer)].hasPlayed = true;
    return true;
}

Battle::Verdict Battle::judge(const Grid& board) {
    const bool still = board.isFinished();
    if (!still && board.getChainCount() <= longChain) {
        return Verdict::Running;
    }
    for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        Seat& state = seats[seat];
        state.atomCount = board.getNumberOfPlayerAtoms(static_cast<int>(seat));
        // A player who has played is out exactly while holding nothing, so one whose cells come
        // back is in play again. The mover's shots may be all that is left of them while the
        // reaction runs: they are out only once it has settled.
        const bool moverInFlight = !still && static_cast<int>(seat) == currentPlayer;
        if (state.hasPlayed && !moverInFlight) {
            state.eliminated = state.atomCount == 0;
        }
    }
    winner = -1;
    for (int seat = 0; seat < seatCount; ++seat) {
        const Seat& state = seats[static_cast<std::size_t>(seat)];
        if (!state.eliminated && state.atomCount > 1 && holdsAlone(seat)) {
            winner = seat;
        }
    }
    // Every shot of a running reaction is the mover's: once nobody else holds a cell, nothing can
    // give anyone else one back, and a reaction that never settles would otherwise never end,
    // whether the mover holds many cells, one or, between bursts, none.
    if (winner < 0 && !still && holdsAlone(currentPlayer)) {
        winner = currentPlayer;
    }
    if (winner >= 0) {
        return Verdict::Won;
    }
    return still ? Verdict::NextTurn : Verdict::Running;
}

bool Battle::holdsAlone(int seat) const {
    for (int other = 0; other < seatCount; ++other) {
        const Seat& state = seats[static_cast<std::size_t>(other)];
        if (other != seat && !state.eliminated && state.atomCount > 0) {
            return false;
        }
    }
    return true;
}

void Battle::nextPlayer() {
    const int mover = currentPlayer;
    // One full round at most: when every seat is out, the turn comes back to the mover.
    for (int step = 1; step <= seatCount; ++step) {
        currentPlayer = (mover + step) % seatCount;
        if (!seats[static_cast<std::size_t>(currentPlayer)].eliminated) {
            break;
        }
    }
    // Nobody else is left to play either: the mover stays in, so the battle can still be won.
    seats[static_cast<std::size_t>(currentPlayer)].eliminated = false;
}
