#pragma once

#include <array>
#include <cstdint>

// A cell of the board (column x from the left, row y from the bottom) or a point in world units
// on the board layer, where one cell is 15 units and cell (x, y) is centred on (15x, 15y).
struct Position {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const Position&, const Position&) = default;
};

// Directions of travel; the values are what the views and the board files know them by.
enum class Direction : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

// Wherever the four directions are handled in turn, it is in this order.
inline constexpr std::array<Direction, 4> directionsInTurn = {Direction::Up, Direction::Right,
                                                              Direction::Down, Direction::Left};

// Kinds of cell, as Atom::getType returns them and as board files store them.
enum class AtomType : std::int32_t { Base = 0, Normal = 1, Electric = 2, Wall = 3, Player = 4 };

// Kinds of shot, as Proton::getType returns them.
enum class ProtonType : std::int32_t { Base = 0, Normal = 1, Player = 2 };
