#include "scenes/MenuTexts.h"

#include <cstdio>
#include <vector>

std::string fillNumber(const std::string& format, int number, std::size_t bufferSize) {
    std::vector<char> text(bufferSize, '\0');
    std::snprintf(text.data(), text.size(), format.c_str(), number);
    return text.data();
}
