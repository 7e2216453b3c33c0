/*
 * Puts counts and touches into message text; only a count of exactly 1 takes the singular wording,
 * and an empty list of touches gives an empty string.
 */
#include "puzzle/LevelWording.h"

std::string counted(std::int64_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string touchesText(const std::vector<Position>& taps) {
    std::string text;
    for (const Position& tap : taps) {
        if (!text.empty()) {
            text += " ";
        }
        text += '(';
        text += std::to_string(tap.x);
        text += ", ";
        text += std::to_string(tap.y);
        text += ')';
    }
    return text;
}
