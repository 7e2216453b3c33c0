#pragma once

#include "engine/media/text/BitmapFont.h"

#include <fstream>
#include <sstream>
#include <string>

// The test font: size 16, lines 20 high; printable ASCII glyphs 8 × 12 at offset (1, 4) with an
// advance of 10, except "i" (2 wide, advance 4); the space advances 5; "é" is 15 high; "€"
// advances 12; "A" then "V" kern by −2.
inline std::string readTestFile(const std::string& name) {
    std::ifstream in(std::string(QUILLORA_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline const engine::BitmapFont& fixtureFont() {
    static const engine::BitmapFont font = *engine::BitmapFont::parse(readTestFile("fixture.fnt"));
    return font;
}
