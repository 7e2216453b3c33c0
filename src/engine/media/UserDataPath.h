#pragma once

#include <string>

namespace engine {

// The per-user directory where an application keeps its files (SDL's preference directory:
// $XDG_DATA_HOME/organisation/application/ or ~/.local/share/organisation/application/ on
// Linux), created when missing and ending with a slash; empty when there is none.
std::string getUserDataPath(const std::string& organisation, const std::string& application);

// The folder that holds the running program's executable (SDL's base path), ending with a
// slash; empty when the platform cannot tell.
std::string getProgramFolder();

} // namespace engine
