#pragma once

#include <string>

// Where the game reads its assets and writes its files: the resource folder (see
// findResourceFolder: $QUILLORA_RESOURCES, the installed resources beside the executable, or
// the source tree's for a developer build) is the engine's search path, and the writable
// directory is the player's own data directory, or $QUILLORA_DATA_DIR when that is set.
// Returns the writable directory, ending with a slash.
std::string setUpGameDirectories();
