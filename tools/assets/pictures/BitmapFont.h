#pragma once

#include <string>

struct FontReport {
    int glyphs = 0;
    int kerningPairs = 0;
    int pageWidth = 0;
    int pageHeight = 0;
};

// Renders the game's font (white glyphs of the rounded font at 36 pixels, the ZORB coin in
// place of "@", kerning from the font's own pair adjustments) as <name>.fnt in the AngelCode
// text format with its page <name>.png, into the folder.
FontReport writeBitmapFont(const std::string& folder, const std::string& name);
