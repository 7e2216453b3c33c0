/*
 * Builds the progress a new game starts from, setting what the default field values in SaveData
 * leave out.
 */
#include "services/SaveData.h"

#include <algorithm>

SaveData newGameProgress(std::size_t instruments, std::size_t shapes) {
    SaveData data;
    data.packs.assign(puzzlePackCount,
                      PuzzlePackData{false, std::vector<PuzzleDataV2>(puzzlesPerPack)});
    data.packs.front().unlocked = true;

    data.players.assign(battleSeatCount, PlayerSettings{});
    data.players[0].type = 1; // a person
    data.players[1].type = 2; // a computer player
    // The person keeps the defaults, instrument 1 and shape 0, so the two seats differ in both.
    data.players[1].instrument = 0;
    data.players[1].shape = 1;

    data.instrumentUnlocked.assign(instruments, false);
    // The smaller number keeps the fill inside a table with fewer than two instruments.
    std::fill_n(data.instrumentUnlocked.begin(), std::min<std::size_t>(2, instruments), true);
    data.shapeUnlocked.assign(shapes, false);
    std::fill_n(data.shapeUnlocked.begin(), std::min<std::size_t>(3, shapes), true);
    return data;
}
