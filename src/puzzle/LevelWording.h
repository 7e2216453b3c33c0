#pragma once

#include "model/BoardTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How the authoring messages put counts and touches into words.

// "1 touch", "3 touches".
std::string counted(std::int64_t count, std::string_view one, std::string_view many);
// "(3, 1) (4, 4)": the touched cells in order, as (column, row).
std::string touchesText(const std::vector<Position>& taps);
