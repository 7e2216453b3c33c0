/*
 * Formats numbered menu texts and names the computer player's levels, clamping at both ends: -1
 * gives "Easy" and 7 gives "Expert".
 */
#include "scenes/MenuTexts.h"

#include "common/Translation.h"

#include <cstdio>
#include <vector>

std::string fillNumber(const std::string& format, int number, std::size_t bufferSize) {
    std::vector<char> text(bufferSize, '\0');
    // One byte goes to the terminator, so a size of 64 keeps at most 63.
    std::snprintf(text.data(), text.size(), format.c_str(), number);
    return text.data();
}

std::string aiLevelName(int level) {
    if (level <= 0) {
        return tr("Easy");
    }
    if (level == 1) {
        return tr("Medium");
    }
    return level == 2 ? tr("Hard") : tr("Expert");
}
