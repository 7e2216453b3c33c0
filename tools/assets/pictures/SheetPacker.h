#pragma once

#include "Canvas.h"
#include "FrameTable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Where a frame lands on its sheet's page.
struct PlacedFrame {
    const FrameEntry* entry = nullptr;
    int x = 0;
    int y = 0;
};

struct SheetLayout {
    int width = 0;
    int height = 0;
    std::vector<PlacedFrame> frames; // by frame name
};

// Gap between frames: each frame's edge pixels are repeated into the pixel next to it, so that
// scaled or stretched frames never sample a neighbour or a transparent fringe.
inline constexpr int framePadding = 2;
inline constexpr int largestPage = 4096;

// Packs the frames onto the smallest page found (never rotated); throws when they cannot fit
// on a page of largestPage pixels square.
SheetLayout packSheet(const std::vector<const FrameEntry*>& frames);

// Writes the page <sheet>.png alone into the folder.
void writeSheetPage(const std::string& folder, const std::string& sheet, const SheetLayout& layout,
                    const std::map<std::string, std::unique_ptr<Canvas>>& pictures);
// Writes <sheet>.png and <sheet>.plist into the folder.
void writeSheet(const std::string& folder, const std::string& sheet, const SheetLayout& layout,
                const std::map<std::string, std::unique_ptr<Canvas>>& pictures);

// Writes through a temporary file so that a failed run never leaves half a file.
void writeTextFile(const std::string& path, const std::string& text);
void writePngFile(const std::string& path, const Canvas& canvas);
