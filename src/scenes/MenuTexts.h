#pragma once

#include <cstddef>
#include <string>

// A text with one number in it ("Pack %d"), cut to the buffer size as the game's texts are.
std::string fillNumber(const std::string& format, int number, std::size_t bufferSize);

// The translated name of a computer player's strength (AI::AILevel), "Easy" to "Expert"; a
// level outside them is named as the nearest one.
std::string aiLevelName(int level);
