#pragma once

#include <array>
#include <cstdint>

struct PlayerColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// The colour of each battle seat, by player index 0..3.
extern const std::array<PlayerColor, 4> players_colors;

// A darker companion of each seat's colour.
extern const std::array<PlayerColor, 4> players_background_colors;
