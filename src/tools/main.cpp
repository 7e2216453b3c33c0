/*
 * Passes the command-line arguments, without the program name, to runTool and exits with its
 * result.
 */
#include "tools/ToolConsole.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    ToolConsole console{std::cout, std::cerr, isatty(STDOUT_FILENO) == 1};
    return runTool({argv + 1, argv + argc}, console);
}
