#pragma once

#include "model/BoardTypes.h"

#include <array>

class Grid;

// The rules of one battle. Up to four seats take turns on a board; a move is a new cell on an
// empty position or a touch on one of the mover's own cells. Once the move's chain reaction has
// settled, or while it runs after more than 25 bursts, every seat's cells are counted: a player
// who has played is out while holding none, and a player holding more than one cell while
// nobody else holds any wins. A running reaction also ends the battle for the mover as soon as
// nobody else holds a cell. The board is the caller's, who steps it and asks for a judgement
// after every step.
class Battle {
public:
    static constexpr int seatCount = 4;
    // A chain reaction that has burst more cells than this is judged while it runs.
    static constexpr int longChain = 25;

    struct Seat {
        // Cells the seat held at the last count.
        int atomCount = 0;
        // The seat is empty or its player is out.
        bool eliminated = false;
        bool hasPlayed = false;
        bool isComputer = false;
        // The strength (AI::AILevel) of a computer seat.
        int aiLevel = 1;
    };

    // What a judgement of the board found.
    enum class Verdict {
        // Nothing to decide yet: the reaction runs on.
        Running,
        // The board is still and nobody has won: the turn passes.
        NextTurn,
        Won,
    };

    // Every seat a person who has not played, seat 0 to move, no winner.
    Battle() = default;

    // Sets a seat up, before the battle's first move; a seat outside 0..3 is ignored.
    void setSeat(int seat, const Seat& setup);

    // The player may move there: a position on the board, empty or holding a live cell of theirs.
    static bool isLegal(const Grid& board, int player, const Position& position);
    // Plays the current player's move on the board; false, with nothing changed, when it is not
    // legal.
    bool play(Grid& board, const Position& position);
    // Judges the board as the last step of the move's chain reaction left it.
    Verdict judge(const Grid& board);
    // The turn goes to the next seat still in play.
    void nextPlayer();

    int getCurrentPlayer() const { return currentPlayer; }
    // The winning seat, or -1 while there is none.
    int getWinner() const { return winner; }
    // An empty seat for an index outside 0..3.
    const Seat& getSeat(int seat) const;

private:
    // No seat in play but this one holds a cell.
    bool holdsAlone(int seat) const;

    std::array<Seat, seatCount> seats{};
    int currentPlayer = 0;
    int winner = -1;
};
