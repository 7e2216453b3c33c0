#pragma once

#include "model/BoardTypes.h"

#include <istream>
#include <memory>
#include <ostream>
#include <vector>

class Atom;
class Grid;

// A board after a sequence of touches: one node of the solver's search, and the recorded
// shortest solution of a puzzle level (for which only the touches, their count and maxChain
// are kept).
class SolverState {
public:
    // Works on its own copy of the board, if one is given.
    explicit SolverState(const Grid* grid);
    SolverState(const SolverState&) = delete;
    SolverState& operator=(const SolverState&) = delete;
    ~SolverState();

    SolverState* copy() const;

    // The next live atom after from, in row order (x across a row, then the next row up);
    // walls included. Starting from (-1, -1) the whole board is scanned.
    Atom* findNextAtom(const Position& from) const;

    // Records one more touch.
    void addTap(const Position& position);
    void setMaxChain(int value) { maxChain = value; }
    // The touches the level allows, for a solution whose touches are not recorded.
    void setDepth(int value) { depth = value; }

    Grid* getGrid() const { return grid.get(); }
    const std::vector<Position>& getTaps() const { return taps; }
    int getMaxChain() const { return maxChain; }
    int getDepth() const { return depth; }

    // The solution record of the puzzle files; the touches are enciphered.
    void write(std::ostream& out) const;
    // Reads a solution record. False, with the state unchanged, when the record is damaged:
    // a negative count, or touches that are cut short or do not decipher. A record of an
    // unknown version is left unread and changes nothing.
    bool read(std::istream& in);

private:
    std::unique_ptr<Grid> grid;
    std::vector<Position> taps;
    int maxChain = 0;
    int depth = 0;
};
