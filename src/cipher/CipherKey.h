#pragma once

#include <span>

// The key shared by the save file and the puzzle packs: the build setting's 30 characters and
// their terminating zero byte, 31 bytes in all.
std::span<const unsigned char> cipherKey();
