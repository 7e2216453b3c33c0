/*
 * Checks how SaveFile writes save files and reads them back, including older and newer versions
 * and damaged files. A test encodes a SaveData, or assembles a payload by hand and wraps it with
 * saveFileOf, then passes the file to decoded, which lays it over the progress of a new game.
 * Whatever the file does not supply therefore shows up as a new game's value. The payload helpers
 * have to be called in file order: counters, packs, tail, then the closing bytes, which differ
 * between versions.
 */
#include "services/SaveFile.h"

#include "SaveFileBytes.h"

#include <gtest/gtest.h>

namespace {

// The progress of a new game with the game's catalogues: 14 instruments, 10 shapes, 11
// boards of which the first three are open.
SaveData freshProgress() {
    SaveData data = newGameProgress(14, 10);
    // newGameProgress takes no board count, so the list gets its length here. A load keeps that
    // length: thirteen stored flags still give eleven.
    data.gridLocked.assign(11, true);
    data.gridLocked[0] = data.gridLocked[1] = data.gridLocked[2] = false;
    return data;
}

SaveData decoded(const std::vector<unsigned char>& file) {
    SaveData data = freshProgress();
    SaveFile::decode(file, data);
    return data;
}

// Counters, then the packs as the old versions wrote them (one byte per level before version 2,
// sixteen bytes after; no pack flag before version 3).
PayloadBuilder counters(std::int32_t hints) {
    PayloadBuilder payload;
    // The order is battles fought, battles won, hints, puzzles played, puzzles won.
    payload.i32(3).i32(2).i32(hints).i32(40).i32(30);
    return payload;
}

// The part after the packs: four seats, five flags, board, instrument and shape flags.
void appendTail(PayloadBuilder& payload) {
    payload.i32(4);
    for (int seat = 0; seat < 4; ++seat) {
        // The numbers differ between seats, so seats read in the wrong order would show. Seat 3
        // becomes 2, 3, 7, 3.
        payload.i32(seat == 3 ? 2 : 0).i32(3).i32(seat + 4).i32(seat);
    }
    // Neighbouring flags alternate, so a reader that slips by one byte gets opposite values. The
    // last of the five is the ads flag.
    payload.u8(1).u8(0).u8(1).u8(0).u8(1);
    // Board 3 is written open although a new game has it locked, which shows that the list came
    // from the file.
    payload.i32(11).repeat(4, 0).repeat(7, 1);
    payload.i32(14).repeat(14, 1);
    payload.i32(10).repeat(10, 0);
}

void appendRecord(PayloadBuilder& payload, std::int32_t rank, std::int32_t attempts,
                  std::int32_t powerUps, bool solved, bool skipped, bool clean) {
    // Three four-byte numbers and four single bytes make a record of sixteen bytes. The last byte
    // carries no field, but without it the next record would start one byte early.
    payload.i32(rank).i32(attempts).i32(powerUps).u8(solved).u8(skipped).u8(clean).u8(0);
}

} // namespace

// The counters take 20 bytes, the pack count 4, sixteen packs of 1605 bytes 25680, the seats 68,
// the flags 5, the three lists 15, 18 and 14, and the sound and battle mode bytes 2. These 25826
// bytes become a block of 25832 when enciphered.
TEST(SaveFile, ANewGameWritesTheStandardFile) {
    const std::vector<unsigned char> file = SaveFile::encode(freshProgress());
    ASSERT_EQ(file.size(), 25837u);
    EXPECT_EQ(file[0], 4);
    // The length is stored lowest byte first and leaves out the five bytes in front of the block:
    // 25837 - 5 = 25832.
    EXPECT_EQ(file[1] | file[2] << 8 | file[3] << 16 | file[4] << 24, 25832);
    EXPECT_EQ(decoded(file), freshProgress());
}

// Many of the changed entries sit at the ends of their lists, such as packs 0 and 15, level 99,
// instrument 13 and shape 9, where a wrong count or offset would show.
TEST(SaveFile, EveryFieldSurvivesARoundTrip) {
    SaveData data = freshProgress();
    data.battleCount = 12;
    data.wonBattleCount = 7;
    data.hintsNbr = 123456;
    data.puzzlePlayed = 99;
    data.puzzleWonCount = 41;
    data.packs[3].unlocked = true;
    data.packs[15].unlocked = true;
    // The braces hold rank, attempts, power-ups, solved, skipped and clean, in the order in which
    // appendRecord writes them.
    data.packs[0].levels[0] = {0, 1, 0, true, false, true};
    data.packs[3].levels[99] = {3, 17, 4, true, false, false};
    data.packs[15].levels[50] = {2, 5, 0, false, true, false};
    data.players[2] = {2, 3, 13, 9};
    data.players[3] = {1, 0, 5, 4};
    data.puzzleTutorialDone = true;
    data.battleTutorialDone = true;
    data.appRated = true;
    data.challengeShared = true;
    data.adsEnabled = false;
    data.gridLocked[7] = false;
    data.gridLocked[0] = true;
    data.instrumentUnlocked[13] = true;
    data.shapeUnlocked[9] = true;
    data.soundEnabled = false;
    data.battleModeUnlocked = true;

    EXPECT_EQ(decoded(SaveFile::encode(data)), data);
}

// Hints grow by half: 11 + 5 = 16. This version stores no pack flag, so a pack is unlocked when
// its first level is solved, here packs 0, 2 and 9.
TEST(SaveFile, VersionOneRaisesTheZorbsByHalfAndDerivesThePackUnlocks) {
    PayloadBuilder payload = counters(11);
    payload.i32(16);
    for (int pack = 0; pack < 16; ++pack) {
        payload.i32(100);
        const bool firstSolved = pack == 0 || pack == 2 || pack == 9;
        // Pack 1 has its second level solved but not its first, so it must stay locked. The 7
        // checks that a byte other than 1 can also mean solved.
        payload.u8(firstSolved).u8(pack == 1 ? 7 : 0).repeat(98, 0);
    }
    appendTail(payload);
    payload.u8(0); // sound; no battle mode byte yet

    const SaveData data = decoded(saveFileOf(1, payload.bytes));
    EXPECT_EQ(data.hintsNbr, 16);
    EXPECT_TRUE(data.battleModeUnlocked);
    EXPECT_FALSE(data.soundEnabled);
    for (int pack = 0; pack < 16; ++pack) {
        EXPECT_EQ(data.packs[pack].unlocked, pack == 0 || pack == 2 || pack == 9) << pack;
    }
    // One byte cannot carry a whole record, so a solved level loads with rank 2, one attempt and
    // no power-ups.
    EXPECT_EQ(data.packs[2].levels[0], (PuzzleDataV2{2, 1, 0, true, false, false}));
    EXPECT_EQ(data.packs[1].levels[1], (PuzzleDataV2{2, 1, 0, true, false, false}));
    EXPECT_EQ(data.packs[1].levels[0], PuzzleDataV2{});
    EXPECT_EQ(data.players[3], (PlayerSettings{2, 3, 7, 3}));
    EXPECT_TRUE(data.puzzleTutorialDone);
    EXPECT_TRUE(data.appRated);
    EXPECT_TRUE(data.adsEnabled);
    EXPECT_FALSE(data.challengeShared);
    EXPECT_FALSE(data.gridLocked[3]);
    EXPECT_TRUE(data.gridLocked[4]);
    EXPECT_TRUE(data.instrumentUnlocked[13]);
    EXPECT_FALSE(data.shapeUnlocked[0]);
}

TEST(SaveFile, HalfAgainRoundsTowardZeroAndCannotOverflow) {
    const struct {
        std::int32_t stored;
        // The half is cut to a whole number before it is added: 3 + 1 = 4 and -3 - 1 = -4. The
        // largest value has no room to grow and stays as it is.
        std::int32_t loaded;
    } cases[] = {{0, 0}, {1, 1}, {3, 4}, {-3, -4}, {2147483647, 2147483647}};
    for (const auto& c : cases) {
        // The payload stops after the counters, which is enough because a short payload still
        // delivers the fields it holds.
        PayloadBuilder payload = counters(c.stored);
        EXPECT_EQ(decoded(saveFileOf(0, payload.bytes)).hintsNbr, c.loaded) << c.stored;
    }
}

TEST(SaveFile, VersionZeroHasNoSoundByte) {
    PayloadBuilder payload = counters(4);
    payload.i32(0);
    appendTail(payload);
    // A later version would take these two zeros for sound off and battle mode locked. Here the
    // sound setting must keep its value from before the load, and battle mode must come out
    // unlocked.
    payload.u8(0).u8(0);
    SaveData before = freshProgress();
    before.soundEnabled = true;
    SaveFile::decode(saveFileOf(0, payload.bytes), before);
    EXPECT_TRUE(before.soundEnabled);
    EXPECT_TRUE(before.battleModeUnlocked);
    EXPECT_EQ(before.hintsNbr, 6);
}

// Version 2 has full records but no pack flags. Rank becomes 2 and the skipped and clean flags are
// dropped, while attempts, power-ups and solved are kept. Hints stay at 11, without the added
// half.
TEST(SaveFile, VersionTwoKeepsAttemptsButResetsRanksAndSkips) {
    PayloadBuilder payload = counters(11);
    payload.i32(2);
    payload.i32(2);
    appendRecord(payload, 0, 3, 1, true, true, true);
    appendRecord(payload, 1, 4, 0, false, true, true);
    payload.i32(1);
    appendRecord(payload, 0, 1, 0, true, false, true);
    appendTail(payload);
    payload.u8(1).u8(0);

    const SaveData data = decoded(saveFileOf(2, payload.bytes));
    EXPECT_EQ(data.hintsNbr, 11);
    EXPECT_EQ(data.packs[0].levels[0], (PuzzleDataV2{2, 3, 1, true, false, false}));
    EXPECT_EQ(data.packs[0].levels[1], (PuzzleDataV2{2, 4, 0, false, false, false}));
    EXPECT_TRUE(data.packs[1].unlocked);
    EXPECT_FALSE(data.packs[2].unlocked);
    EXPECT_FALSE(data.battleModeUnlocked);
}

TEST(SaveFile, VersionThreeReadsPackFlagsAndMendsRanksOutOfRange) {
    // Ranks 0 to 3 pass unchanged, while 7 and -1 lie outside that range and load as 2.
    const std::int32_t stored[] = {0, 1, 2, 3, 7, -1};
    const std::int32_t loaded[] = {0, 1, 2, 3, 2, 2};
    PayloadBuilder payload = counters(5);
    payload.i32(2);
    payload.u8(1).i32(6);
    for (std::int32_t rank : stored) {
        appendRecord(payload, rank, 2, 0, true, false, false);
    }
    payload.u8(0).i32(1); // a locked pack whose first level is solved stays locked
    appendRecord(payload, 1, 1, 0, true, true, false);
    appendTail(payload);
    payload.u8(1).u8(1);

    const SaveData data = decoded(saveFileOf(3, payload.bytes));
    for (int level = 0; level < 6; ++level) {
        EXPECT_EQ(data.packs[0].levels[level].rank, loaded[level]) << stored[level];
    }
    EXPECT_FALSE(data.packs[1].unlocked);
    EXPECT_TRUE(data.packs[1].levels[0].skipped);
    EXPECT_TRUE(data.battleModeUnlocked);
}

TEST(SaveFile, NewerVersionsAreReadAsTheCurrentOne) {
    SaveData data = freshProgress();
    data.hintsNbr = 9;
    data.packs[4].levels[1] = {1, 2, 3, true, true, true};
    std::vector<unsigned char> file = SaveFile::encode(data);
    // The version byte stands in front of the enciphered block, so it can be changed without
    // enciphering again.
    file[0] = 9;
    EXPECT_EQ(decoded(file), data);
}

TEST(SaveFile, DamagedFilesKeepEveryDefault) {
    SaveData data = freshProgress();
    // A new game has 5 hints, so a 77 in a result would show that a damaged file was read after
    // all.
    data.hintsNbr = 77;
    const std::vector<unsigned char> good = SaveFile::encode(data);

    std::vector<unsigned char> longerLength = good;
    // The length now claims four bytes more than the file has.
    longerLength[1] += 4;
    std::vector<unsigned char> foreignBlock = good;
    // Starting at index 5 leaves the version and length intact, so the damage lies in the block
    // alone.
    for (std::size_t k = 5; k < foreignBlock.size(); ++k) {
        foreignBlock[k] = static_cast<unsigned char>(k * 131);
    }
    std::vector<unsigned char> zeroLength = good;
    zeroLength[1] = zeroLength[2] = zeroLength[3] = zeroLength[4] = 0;

    const std::vector<std::vector<unsigned char>> damaged{
        {},
        {4, 0xa8, 0x64},
        std::vector<unsigned char>(good.begin(), good.begin() + 5),
        std::vector<unsigned char>(good.begin(), good.end() - 1),
        std::vector<unsigned char>(good.begin(), good.begin() + 5000),
        longerLength,
        foreignBlock,
        zeroLength,
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const SaveData loaded = decoded(damaged[i]);
        EXPECT_EQ(loaded, freshProgress()) << "damage " << i;
        EXPECT_EQ(loaded.hintsNbr, 5);
    }
}

TEST(SaveFile, APayloadThatEndsEarlyKeepsTheRest) {
    PayloadBuilder payload = counters(8);
    payload.i32(16).u8(1).i32(100);
    appendRecord(payload, 1, 2, 0, true, false, true);
    payload.i32(3).i32(9); // a record cut after two fields

    const SaveData data = decoded(saveFileOf(4, payload.bytes));
    SaveData expected = freshProgress();
    expected.battleCount = 3;
    expected.wonBattleCount = 2;
    expected.hintsNbr = 8;
    expected.puzzlePlayed = 40;
    expected.puzzleWonCount = 30;
    expected.packs[0].levels[0] = {1, 2, 0, true, false, true};
    // The cut record keeps the two fields that were read. The rest of it, and everything after it,
    // stays as in a new game.
    expected.packs[0].levels[1].rank = 3;
    expected.packs[0].levels[1].attempts = 9;
    EXPECT_EQ(data, expected);
}

// Each list is longer than the game's own. The surplus has to be read past, or the next list would
// start in the wrong place and the sound and battle mode bytes at the end would come out wrong.
TEST(SaveFile, SurplusEntriesAreReadAndDiscarded) {
    PayloadBuilder payload = counters(5);
    payload.i32(18);
    for (int pack = 0; pack < 18; ++pack) {
        payload.u8(1).i32(102);
        for (int level = 0; level < 102; ++level) {
            // Attempts equal the level's index, so 99 on level 99 shows that entries 100 and 101
            // did not land on it.
            appendRecord(payload, 1, level, 0, true, false, false);
        }
    }
    payload.i32(6);
    for (int seat = 0; seat < 6; ++seat) {
        payload.i32(1).i32(2).i32(3).i32(4);
    }
    payload.u8(1).u8(1).u8(1).u8(1).u8(0);
    payload.i32(13).repeat(13, 0);
    payload.i32(16).repeat(16, 1);
    payload.i32(12).repeat(12, 1);
    payload.u8(0).u8(1);

    const SaveData data = decoded(saveFileOf(4, payload.bytes));
    ASSERT_EQ(data.packs.size(), 16u);
    ASSERT_EQ(data.packs[15].levels.size(), 100u);
    EXPECT_EQ(data.packs[15].levels[99].attempts, 99);
    EXPECT_TRUE(data.packs[15].unlocked);
    ASSERT_EQ(data.players.size(), 4u);
    EXPECT_EQ(data.players[3], (PlayerSettings{1, 2, 3, 4}));
    EXPECT_FALSE(data.adsEnabled);
    EXPECT_EQ(data.gridLocked, std::vector<bool>(11, false));
    EXPECT_EQ(data.instrumentUnlocked, std::vector<bool>(14, true));
    EXPECT_EQ(data.shapeUnlocked, std::vector<bool>(10, true));
    EXPECT_FALSE(data.soundEnabled);
    EXPECT_TRUE(data.battleModeUnlocked);
}

TEST(SaveFile, SeatValuesOutOfTheirTablesKeepTheSeatsOwn) {
    SaveData data = freshProgress();
    // Each number is one more than seat 2's, whose values are the largest that still load. Seat 1
    // tries the lower side with -1.
    data.players[0] = {3, 4, 14, 10};
    data.players[1] = {-1, -1, -1, -1};
    data.players[2] = {2, 3, 13, 9};
    data.packs[0].levels[5].rank = 4;

    const SaveData loaded = decoded(SaveFile::encode(data));
    EXPECT_EQ(loaded.players[0], freshProgress().players[0]);
    EXPECT_EQ(loaded.players[1], freshProgress().players[1]);
    EXPECT_EQ(loaded.players[2], data.players[2]);
    EXPECT_EQ(loaded.packs[0].levels[5].rank, 2);
}
