#pragma once

#include <string>

struct ContactReport {
    int sheets = 0;
    int frames = 0;
};

// Draws every frame of the committed sheets in the folder over its name, size and pivot (a red
// mark where a frame is anchored off its centre), sheet after sheet, into one PNG.
ContactReport writeContactSheet(const std::string& sheetFolder, const std::string& out);
