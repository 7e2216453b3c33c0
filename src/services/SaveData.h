#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Sixteen packs of a hundred levels.
constexpr std::size_t puzzlePackCount = 16;
constexpr std::size_t puzzlesPerPack = 100;
constexpr std::size_t battleSeatCount = 4;

// Progress of one puzzle level, as the save file keeps it.
struct PuzzleDataV2 {
    std::int32_t rank = 2; // 0 best .. 3 worst; 2 until the level is solved
    std::int32_t attempts = 0;
    std::int32_t powerUps = 0;
    bool solved = false;
    bool skipped = false;
    bool solvedWithoutPowerup = false;

    friend bool operator==(const PuzzleDataV2&, const PuzzleDataV2&) = default;
};

struct PuzzlePackData {
    bool unlocked = false;
    std::vector<PuzzleDataV2> levels;

    friend bool operator==(const PuzzlePackData&, const PuzzlePackData&) = default;
};

// One battle seat: who sits there and how their cells look and sound. The values are those of
// ConfigManager::PlayerType, AI::AILevel, MusicSoundManager::Instrument and
// PlayerAtom::ShapeType, kept as the file stores them.
struct PlayerSettings {
    std::int32_t type = 0;
    std::int32_t aiLevel = 1;
    std::int32_t instrument = 1;
    std::int32_t shape = 0;

    friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

// Everything the save file holds. The sizes of the tables are those of the game's catalogues;
// reading a file fills them and never changes their sizes.
struct SaveData {
    std::int32_t battleCount = 0;
    std::int32_t wonBattleCount = 0;
    std::int32_t hintsNbr = 5;
    std::int32_t puzzlePlayed = 0;
    std::int32_t puzzleWonCount = 0;
    std::vector<PuzzlePackData> packs;
    std::vector<PlayerSettings> players;
    bool puzzleTutorialDone = false;
    bool battleTutorialDone = false;
    bool appRated = false;
    bool challengeShared = false;
    bool adsEnabled = true;
    std::vector<bool> gridLocked;
    std::vector<bool> instrumentUnlocked;
    std::vector<bool> shapeUnlocked;
    bool soundEnabled = true;
    bool battleModeUnlocked = false;

    friend bool operator==(const SaveData&, const SaveData&) = default;
};

// A new game's progress for the given numbers of instruments and cell shapes: 5 ZORBs, the
// first pack open, one person against one computer player, the first two instruments and the
// first three shapes open. The board flags belong to the board catalogue and stay empty.
SaveData newGameProgress(std::size_t instruments, std::size_t shapes);
