#pragma once

#include <string>
#include <vector>

// The game's icon in the desktop's menus: a cell bursting on a night-blue tile, its four shots
// flying to the edges.
inline const std::vector<int> appIconSizes = {48, 64, 128, 256, 512};

// The icon as a PNG of size × size pixels.
void writeAppIconPng(const std::string& path, int size);
// The scalable icon, an SVG file drawn with the same paths and gradients.
void writeAppIconSvg(const std::string& path);
