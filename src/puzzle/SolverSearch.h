#pragma once

#include "model/BoardTypes.h"
#include "puzzle/SolverBoardCode.h"
#include "puzzle/SolverOutcome.h"

#include <array>
#include <memory>
#include <vector>

class Atom;
class Grid;
class SolverMemo;

// The solver's exhaustive search below one position, depth first in the solver's own order,
// giving the outcome of every touch sequence below it (SolverOutcome). The positions met on
// the way are looked up in the memo, when there is one, and kept there once searched. Each
// thread that searches needs its own; the boards it plays on are reused from search to search.
class SolverSearch {
public:
    explicit SolverSearch(SolverMemo* memo = nullptr);
    SolverSearch(const SolverSearch&) = delete;
    SolverSearch& operator=(const SolverSearch&) = delete;
    ~SolverSearch();

    // The memo the search looks positions up in from now on; none for no memo.
    void setMemo(SolverMemo* newMemo) { memo = newMemo; }

    // A touch that leaves its atom alive takes one life and sets nothing off: the board stays
    // still and unsolved.
    static bool survivesTouch(const Atom& atom);

    // The touches below board (still, not solved), at most remaining of them (1 to
    // deepestRemembered). The board must have at most 256 columns and rows.
    void explore(const Grid& board, int remaining, SolverOutcome& outcome);

    // Plays every touch of board once, counting them, and gives the positions left to search
    // below, in row order of their touches. Used to hand those positions to other threads.
    struct Child {
        SolverTouch touch;
        bool chained;
        std::int32_t chain;
    };
    void expand(const Grid& board, int remaining, SolverOutcome& outcome,
                std::vector<Child>& children);
    // The board that child index of the last expand() with remaining led to.
    const Grid& childBoard(int remaining, std::size_t index) const;
    // The outcome below one position that expand() gave, with the memo's help.
    void exploreBelow(const Grid& board, int remaining, SolverOutcome& outcome);

private:
    // A touch played on a position two touches above the last: what it gave, and the cells
    // its reaction could have looked at (the rows and columns of every atom it burst, and its
    // own cell), one bit a cell, column by column.
    struct TouchRecord {
        bool played = false;
        bool chained = false;
        std::int32_t chain = 0;
        std::uint64_t seenCells = 0;
    };
    // What a position one touch above the last knows from its parent: the parent's touches and
    // the cells that the touch which led here changed.
    struct LastTouchHints {
        const std::vector<TouchRecord>* parentTouches = nullptr;
        std::uint64_t changedCells = 0;
    };

    void explore(const Grid& board, int remaining, SolverOutcome& outcome,
                 const LastTouchHints* hints, const SolverBoardCode* code);
    // code is the board's when known already.
    void exploreBelow(const Grid& board, int remaining, SolverOutcome& outcome,
                      const LastTouchHints* hints, const SolverBoardCode* code);
    void exploreLast(const Grid& board, const SolverBoardCode& code, SolverOutcome& outcome,
                     const LastTouchHints& hints);
    // After expand() of a position two touches above the last: the record of every touch, and
    // the code of each child and the cells its touch changed. Only for boards small enough to
    // hold a cell in one bit.
    bool recordTouches(const Grid& board, std::size_t childCount);
    Grid& childSlot(int remaining, std::size_t index);

    SolverMemo* memo;
    // By the touches left: the boards the children of the position being searched led to.
    std::array<std::vector<std::unique_ptr<Grid>>, deepestRemembered + 1> boards;
    std::array<std::vector<Child>, deepestRemembered + 1> children;
    std::array<SolverOutcome, deepestRemembered + 1> outcomes;
    std::array<SolverBoardCode, deepestRemembered + 1> codes;
    std::unique_ptr<Grid> scratch;
    // For the position two touches above the last being searched.
    SolverBoardCode parentCode;
    std::vector<TouchRecord> touchRecords;
    std::vector<SolverBoardCode> childCodes;
    std::vector<std::uint64_t> childChanges;
};
