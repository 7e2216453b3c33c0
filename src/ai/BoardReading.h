#pragma once

#include "model/BoardTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class Grid;

// What the AI's evaluation reads of a board, taken in one pass so that several seats can be
// scored together without walking the board's cells again: for each cell, whether it is a
// wall, who owns the live player cell on it and with what life, and the cell's critical mass.
class BoardReading {
public:
    // Up to the four seats and one more player index.
    static constexpr std::size_t maxSeats = 5;
    struct Seats {
        std::array<int, maxSeats> players{};
        std::size_t count = 0;
    };

    void read(const Grid& grid);
    // No cell on the board has burst: a copy of it is still, so a move that bursts nothing
    // leaves it as it is apart from the cell played.
    bool isSettled() const { return settled; }

    // A move that bursts nothing, applied to one cell: a fresh cell of the player on an empty
    // position, or one hit on a live cell with more than one life left. restore() takes the
    // last one back.
    void place(const Position& position, int player);
    void wear(const Position& position);
    void restore();

    // The heuristic of each of the given distinct seats, in their order: 10000 when it owns the
    // board, -10000 when it has been wiped out, otherwise chains, held life and position
    // bonuses.
    std::array<int, maxSeats> heuristicsFor(const Seats& seats) const;
    int heuristicFor(int player) const;
    // The chain part of one seat's heuristic.
    int chainsFor(int player) const;

private:
    struct Cell {
        bool wall = false;
        bool playerCell = false;
        std::int32_t owner = 0;
        std::int32_t life = 0;
        std::int32_t criticalMass = 2;
    };
    // The cells around one cell on the board, by index, left, right, above, below.
    struct Around {
        std::uint32_t count = 0;
        std::array<std::uint32_t, 4> cells{};
    };

    void linkCells();
    std::size_t indexOf(const Position& p) const {
        return static_cast<std::size_t>(p.x) * static_cast<std::size_t>(height) +
               static_cast<std::size_t>(p.y);
    }
    // The seat's place among the given ones, or maxSeats when it is not among them.
    static std::size_t seatIndex(const Seats& seats, int player);
    int positionBonus(std::size_t index) const;
    // Adds each wanted seat's chains to its total. Groups of different owners never touch,
    // so one walk over the board serves every seat exactly as its own walk would.
    void addChains(const Seats& seats, const std::array<bool, maxSeats>& wanted,
                   std::array<int, maxSeats>& totals) const;

    int width = 0;
    int height = 0;
    bool settled = true;
    // Cells by index x * height + y, so that index order is column by column, rows upward.
    std::vector<Cell> cells;
    std::vector<Around> around;
    std::size_t changedIndex = 0;
    Cell changedCell;
    // Scratch of the chain walk, kept to spare an allocation per evaluation.
    mutable std::vector<std::uint8_t> visited;
    mutable std::vector<std::uint32_t> stack;
};
