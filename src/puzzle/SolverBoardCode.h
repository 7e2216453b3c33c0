#pragma once

#include <cstdint>
#include <vector>

class Grid;

// What the solver's memo knows a still board by: one byte a cell, column by column (kind, burst
// or not, life), and a hash of those bytes. Only the cells count: the size is fixed for one
// search, and the chains already played are weighed apart from the position.
class SolverBoardCode {
public:
    // A cell's byte: the kind (1 to 3, 0 for an empty cell) above whether the atom burst,
    // above its life (0 to 4).
    static constexpr int kindShift = 4;
    static constexpr std::uint8_t burstBit = 8;
    static constexpr std::uint8_t lifeBits = 7;

    // False when the board holds a kind of atom the code has no room for (a player's, or a
    // plain atom); the code is then meaningless.
    bool describe(const Grid& board);

    std::uint64_t getHash() const { return hash; }
    const std::vector<std::uint8_t>& getCells() const { return cells; }

private:
    std::vector<std::uint8_t> cells;
    std::uint64_t hash = 0;
};
