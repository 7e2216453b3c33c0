#pragma once

// The rank a level earns on its first win, from 0 (best) to 3: the later a level in its pack,
// the more attempts and power-ups each rank allows.
int rankOfFirstWin(int level, int attempts, int powerUps);
