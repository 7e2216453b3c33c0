/*
 * Pairs both tables by seat: index 0 is {118, 255, 0} with {23, 50, 0}.
 */
#include "model/PlayerColors.h"

const std::array<PlayerColor, 4> players_colors = {
    {{118, 255, 0}, {255, 43, 0}, {0, 78, 255}, {156, 0, 255}}};

const std::array<PlayerColor, 4> players_background_colors = {
    {{23, 50, 0}, {50, 8, 0}, {0, 15, 50}, {25, 0, 40}}};
