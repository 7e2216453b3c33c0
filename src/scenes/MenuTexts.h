#pragma once

#include <cstddef>
#include <string>

// A text with one number in it ("Pack %d"), cut to the buffer size as the game's texts are.
std::string fillNumber(const std::string& format, int number, std::size_t bufferSize);
