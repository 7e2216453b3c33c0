#pragma once

#include <string>
#include <vector>

class Puzzle;

// What is wrong with a level, if anything: its recorded touches, replayed one at a time on a
// copy of its board with every chain reaction run to its end at one unit a tick, as in play,
// must leave the board solved after exactly as many touches as recorded, the last touch must
// burst every burstable cell in one chain reaction, and the recorded maxChain must be what the
// touches give. Empty when the level is sound.
std::vector<std::string> checkLevel(const Puzzle& level);
