#pragma once

#include <string>
#include <vector>

// One line of assets/pictures/frames.txt: a sprite-sheet frame, its sheet, size and pivot.
struct FrameEntry {
    std::string name;
    std::string sheet;
    int width = 0;
    int height = 0;
    bool pivoted = false; // false: centred
    double pivotX = 0.5;
    double pivotY = 0.5;
};

// Reads the table; throws with the line number on a malformed line or a repeated frame.
std::vector<FrameEntry> readFrameTable(const std::string& path);
