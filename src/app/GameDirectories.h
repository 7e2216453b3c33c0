#pragma once

#include <string>

// Where the game reads its assets and writes its files: the resource folder ($QUILLORA_RESOURCES,
// or the one the game was built with) is the engine's search path, and the writable directory
// is the player's own data directory, or $QUILLORA_DATA_DIR when that is set. Returns the
// writable directory, ending with a slash.
std::string setUpGameDirectories();
