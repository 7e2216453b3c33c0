/*
 * Reads the sprite-frame table from a text file into a list that keeps the file's order. Each line
 * is split into fields and checked, and the first bad or repeated one stops the read with an
 * exception naming the path and line.
 */
#include "FrameTable.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

bool readPivot(const std::string& text, FrameEntry& frame) {
    if (text == "-") {
        return true;
    }
    std::istringstream in(text);
    char comma = 0;
    // Anything after the second number is refused: "0.5,1" passes, "0.5,1;" does not. The pivot
    // must be a single word, because the caller reads it up to the next space.
    if (!(in >> frame.pivotX >> comma >> frame.pivotY) || comma != ',' || !in.eof()) {
        return false;
    }
    frame.pivoted = true;
    return frame.pivotX >= 0 && frame.pivotX <= 1 && frame.pivotY >= 0 && frame.pivotY <= 1;
}

} // namespace

std::vector<FrameEntry> readFrameTable(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    std::vector<FrameEntry> frames;
    std::set<std::string> seen;
    std::string line;
    // Skipped lines are counted too, so the number matches the one in an editor.
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        FrameEntry frame;
        std::string pivot;
        const std::string where = path + ":" + std::to_string(number);
        if (!(fields >> frame.name >> frame.sheet >> frame.width >> frame.height >> pivot) ||
            frame.width < 1 || frame.height < 1 || !readPivot(pivot, frame)) {
            throw std::runtime_error(where + ": expected name, sheet, width, height, pivot");
        }
        if (!seen.insert(frame.name).second) {
            throw std::runtime_error(where + ": " + frame.name + " is listed twice");
        }
        frames.push_back(frame);
    }
    return frames;
}
