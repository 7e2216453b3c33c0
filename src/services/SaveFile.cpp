/*
 * Turns the player's progress into the bytes of the save file and back. Encoding writes counters,
 * packs, seats and flags in one fixed order, enciphers them with XXTEA and puts a five-byte header
 * in front; decoding checks the header, deciphers the block and reads the fields in that order,
 * with branches for older versions. The fields carry no tags, so writer, reader and size sum have
 * to change together. The reader works directly on the caller's data and doesn't resize its
 * tables.
 */
#include "services/SaveFile.h"

#include "cipher/CipherKey.h"
#include "cipher/Xxtea.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

constexpr std::size_t headerSize = 5;
constexpr std::size_t countersSize = 5 * 4;
// Three 32-bit numbers and four single bytes, the last of them padding: 3 * 4 + 4 = 16.
constexpr std::size_t recordSize = 16;
constexpr std::size_t seatSize = 16;

// Seat kinds, computer levels and ranks run over these values.
constexpr std::int32_t playerTypeCount = 3;
constexpr std::int32_t aiLevelCount = 4;
constexpr std::int32_t rankCount = 4;
constexpr std::int32_t unsolvedRank = 2;

class PayloadWriter {
public:
    explicit PayloadWriter(std::size_t size) { bytes.reserve(size); }

    // Low byte first, whatever the byte order of the machine: 258 becomes 2, 1, 0, 0.
    void int32(std::int32_t value) {
        const auto word = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<unsigned char>(word >> shift));
        }
    }
    void byte(bool value) { bytes.push_back(value ? 1 : 0); }
    void flags(const std::vector<bool>& values) {
        int32(static_cast<std::int32_t>(values.size()));
        for (bool value : values) {
            byte(value);
        }
    }

    std::vector<unsigned char> bytes;
};

// Reads fields one after the other; once a field does not fit in what is left, that field and
// every later one reads nothing and the values they would have replaced stay.
class PayloadReader {
public:
    explicit PayloadReader(std::span<const unsigned char> bytes) : bytes(bytes) {}

    bool exhausted() const { return dry; }

    // The value is assigned only when all four bytes are there, so a short field can't leave half
    // a number.
    bool int32(std::int32_t& value) {
        if (!fits(4)) {
            return false;
        }
        std::uint32_t word = 0;
        for (int k = 0; k < 4; ++k) {
            word |= std::uint32_t{bytes[position + k]} << (8 * k);
        }
        position += 4;
        value = static_cast<std::int32_t>(word);
        return true;
    }
    bool byte(bool& value) {
        if (!fits(1)) {
            return false;
        }
        value = bytes[position++] != 0;
        return true;
    }
    // A count read from the file; a negative one counts nothing.
    std::int32_t count() {
        // Starts at zero because a failed read leaves the variable alone; the loops driven by the
        // count then don't run.
        std::int32_t value = 0;
        int32(value);
        return std::max(value, 0);
    }
    // Consumes stored flags beyond the table too, so that the next field starts at the right byte.
    // With 5 stored and 3 in the table, two are read and dropped; with 2 stored, the third keeps
    // its value. Testing dry ends the loop early when a damaged count is huge.
    void flags(std::vector<bool>& values) {
        const std::int32_t stored = count();
        for (std::int32_t i = 0; i < stored && !dry; ++i) {
            bool value = false;
            if (byte(value) && static_cast<std::size_t>(i) < values.size()) {
                values[static_cast<std::size_t>(i)] = value;
            }
        }
    }

private:
    // The position never passes the end, so the subtraction can't wrap. Running dry is final: with
    // 3 bytes left a number fails, and a single byte asked for next fails too instead of being
    // taken from the wrong place.
    bool fits(std::size_t size) {
        if (dry || bytes.size() - position < size) {
            dry = true;
            return false;
        }
        return true;
    }

    std::span<const unsigned char> bytes;
    std::size_t position = 0;
    bool dry = false;
};

// Mirrors what encode writes, but only to reserve the buffer once. A pack of 10 levels adds 1 + 4
// + 160 = 165 bytes.
std::size_t payloadSize(const SaveData& data) {
    std::size_t size = countersSize + 4;
    for (const PuzzlePackData& pack : data.packs) {
        size += 1 + 4 + recordSize * pack.levels.size();
    }
    size += 4 + seatSize * data.players.size() + 5;
    size += 4 + data.gridLocked.size() + 4 + data.instrumentUnlocked.size() + 4 +
            data.shapeUnlocked.size() + 2;
    return size;
}

// Adds half, rounded toward zero, so 5 becomes 7. The sum is made in 64 bits because a large
// stored number would overflow 32.
std::int32_t withHalfAgain(std::int32_t hints) {
    const std::int64_t raised = std::int64_t{hints} + hints / 2;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(raised, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

bool inRange(std::int32_t value, std::int32_t count) {
    return value >= 0 && value < count;
}

// A level record as the given version stored it; target is null for a record beyond the table.
void readRecord(PayloadReader& in, int version, PuzzleDataV2* target) {
    // A record beyond the table is read into the scratch, because its bytes have to be consumed
    // all the same.
    PuzzleDataV2 scratch;
    PuzzleDataV2& level = target != nullptr ? *target : scratch;
    if (version <= 1) {
        bool solved = false;
        if (in.byte(solved)) {
            level.solved = solved;
            level.attempts = solved ? 1 : 0;
            level.rank = unsolvedRank;
            level.powerUps = 0;
        }
        return;
    }
    PuzzleDataV2 stored = level;
    bool padding = false;
    in.int32(stored.rank);
    in.int32(stored.attempts);
    in.int32(stored.powerUps);
    in.byte(stored.solved);
    in.byte(stored.skipped);
    in.byte(stored.solvedWithoutPowerup);
    in.byte(padding);
    // Version 2 has the same 16 bytes, but these three fields are replaced after reading; skipping
    // the reads would shift everything behind them.
    if (version == 2) {
        stored.rank = unsolvedRank;
        stored.skipped = false;
        stored.solvedWithoutPowerup = false;
    }
    if (!inRange(stored.rank, rankCount)) {
        stored.rank = unsolvedRank;
    }
    level = stored;
}

void readPack(PayloadReader& in, int version, std::size_t index, SaveData& data) {
    PuzzlePackData* pack = index < data.packs.size() ? &data.packs[index] : nullptr;
    bool unlocked = false;
    // The version test comes first because older payloads have no flag here and must not lose a
    // byte; the pack test comes last so that the flag of a pack beyond the table is still
    // consumed.
    if (version >= 3 && in.byte(unlocked) && pack != nullptr) {
        pack->unlocked = unlocked;
    }
    const std::int32_t records = in.count();
    for (std::int32_t r = 0; r < records && !in.exhausted(); ++r) {
        const auto level = static_cast<std::size_t>(r);
        readRecord(in, version,
                   pack != nullptr && level < pack->levels.size() ? &pack->levels[level] : nullptr);
    }
    // Before packs kept their own flag, a pack was open once its first level was solved.
    if (version <= 2 && pack != nullptr && !in.exhausted()) {
        // Has to follow the record loop, since it looks at the first level as just read. The first
        // pack is open in any case.
        pack->unlocked = index == 0 || (!pack->levels.empty() && pack->levels.front().solved);
    }
}

void readSeat(PayloadReader& in, PlayerSettings* target, const SaveData& data) {
    PlayerSettings stored = target != nullptr ? *target : PlayerSettings{};
    // All four numbers are read before the target is looked at, so a seat beyond the table still
    // uses up its 16 bytes.
    in.int32(stored.type);
    in.int32(stored.aiLevel);
    in.int32(stored.instrument);
    in.int32(stored.shape);
    if (target == nullptr) {
        return;
    }
    // A damaged value would later index past the pickers' tables: the seat keeps its own.
    const auto instruments = static_cast<std::int32_t>(data.instrumentUnlocked.size());
    const auto shapes = static_cast<std::int32_t>(data.shapeUnlocked.size());
    if (inRange(stored.type, playerTypeCount)) {
        target->type = stored.type;
    }
    if (inRange(stored.aiLevel, aiLevelCount)) {
        target->aiLevel = stored.aiLevel;
    }
    if (inRange(stored.instrument, instruments)) {
        target->instrument = stored.instrument;
    }
    if (inRange(stored.shape, shapes)) {
        target->shape = stored.shape;
    }
}

void readPayload(std::span<const unsigned char> payload, int version, SaveData& data) {
    PayloadReader in(payload);
    in.int32(data.battleCount);
    in.int32(data.wonBattleCount);
    // Raised only when the number came from the file; a failed read must not increase the hints
    // already in data.
    if (in.int32(data.hintsNbr) && version <= 1) {
        data.hintsNbr = withHalfAgain(data.hintsNbr);
    }
    in.int32(data.puzzlePlayed);
    in.int32(data.puzzleWonCount);

    const std::int32_t packs = in.count();
    for (std::int32_t p = 0; p < packs && !in.exhausted(); ++p) {
        readPack(in, version, static_cast<std::size_t>(p), data);
    }

    const std::int32_t seats = in.count();
    for (std::int32_t s = 0; s < seats && !in.exhausted(); ++s) {
        const auto seat = static_cast<std::size_t>(s);
        readSeat(in, seat < data.players.size() ? &data.players[seat] : nullptr, data);
    }

    in.byte(data.puzzleTutorialDone);
    in.byte(data.battleTutorialDone);
    in.byte(data.appRated);
    in.byte(data.challengeShared);
    in.byte(data.adsEnabled);
    in.flags(data.gridLocked);
    in.flags(data.instrumentUnlocked);
    in.flags(data.shapeUnlocked);
    if (version >= 1) {
        in.byte(data.soundEnabled);
    }
    if (version >= 2) {
        in.byte(data.battleModeUnlocked);
    } else {
        data.battleModeUnlocked = true;
    }
}

} // namespace

namespace SaveFile {

std::vector<unsigned char> encode(const SaveData& data) {
    PayloadWriter out(payloadSize(data));
    out.int32(data.battleCount);
    out.int32(data.wonBattleCount);
    out.int32(data.hintsNbr);
    out.int32(data.puzzlePlayed);
    out.int32(data.puzzleWonCount);
    out.int32(static_cast<std::int32_t>(data.packs.size()));
    for (const PuzzlePackData& pack : data.packs) {
        out.byte(pack.unlocked);
        out.int32(static_cast<std::int32_t>(pack.levels.size()));
        for (const PuzzleDataV2& level : pack.levels) {
            out.int32(level.rank);
            out.int32(level.attempts);
            out.int32(level.powerUps);
            out.byte(level.solved);
            out.byte(level.skipped);
            out.byte(level.solvedWithoutPowerup);
            out.byte(false);
        }
    }
    out.int32(static_cast<std::int32_t>(data.players.size()));
    for (const PlayerSettings& seat : data.players) {
        out.int32(seat.type);
        out.int32(seat.aiLevel);
        out.int32(seat.instrument);
        out.int32(seat.shape);
    }
    out.byte(data.puzzleTutorialDone);
    out.byte(data.battleTutorialDone);
    out.byte(data.appRated);
    out.byte(data.challengeShared);
    out.byte(data.adsEnabled);
    out.flags(data.gridLocked);
    out.flags(data.instrumentUnlocked);
    out.flags(data.shapeUnlocked);
    out.byte(data.soundEnabled);
    out.byte(data.battleModeUnlocked);

    // Only the payload is enciphered: decode needs the version and the length before it can
    // decipher anything.
    const std::vector<unsigned char> block = xxtea_encrypt(out.bytes, cipherKey());
    std::vector<unsigned char> file;
    file.reserve(headerSize + block.size());
    file.push_back(currentVersion);
    const auto length = static_cast<std::uint32_t>(block.size());
    for (int shift = 0; shift < 32; shift += 8) {
        file.push_back(static_cast<unsigned char>(length >> shift));
    }
    file.insert(file.end(), block.begin(), block.end());
    return file;
}

void decode(std::span<const unsigned char> file, SaveData& data) {
    if (file.size() < headerSize) {
        return;
    }
    // The byte is taken as signed: 255 becomes -1 and is read like the oldest layout, while 9 is
    // lowered to 4 and read as the current one.
    const int version = std::min<int>(static_cast<signed char>(file[0]), currentVersion);
    std::uint32_t length = 0;
    for (int k = 0; k < 4; ++k) {
        length |= std::uint32_t{file[1 + k]} << (8 * k);
    }
    // The size check above keeps this subtraction from wrapping. Bytes after the block are
    // ignored.
    if (length > file.size() - headerSize) {
        return;
    }
    const auto payload = xxtea_decrypt(file.subspan(headerSize, length), cipherKey());
    if (!payload) {
        return;
    }
    // Until this call data is untouched, so a bad header or a block that doesn't decipher leaves
    // it whole.
    readPayload(*payload, version, data);
}

} // namespace SaveFile
