#pragma once

#include <string>
#include <string_view>

// Text as a terminal can show it without acting on it: control characters, bytes that are not
// UTF-8 and the backslash are written as escapes ("\r", "\t", "\n", "\x1b", "\\"), so that a
// name read from a file or a command line cannot move the cursor, recolour the terminal or
// break a message into two lines.
std::string printable(std::string_view text);
