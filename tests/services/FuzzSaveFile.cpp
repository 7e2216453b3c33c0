#include "cipher/CipherKey.h"
#include "cipher/Xxtea.h"
#include "services/SaveFile.h"

#include <cstdint>
#include <cstdlib>

// The first byte chooses what the rest is: a whole save file (0), or a version byte and a
// record that is enciphered here (1), so that the fuzzer also reaches the record reader, which
// a changed byte inside an enciphered block almost never does.
//
// Whatever the file holds, loading keeps the tables' sizes and leaves every value that a
// screen indexes with inside its table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    SaveData data = newGameProgress(14, 10);
    data.gridLocked.assign(11, true);
    const std::span<const unsigned char> input(bytes, size);
    if (!input.empty() && input[0] == 1 && input.size() >= 2) {
        std::vector<unsigned char> file{input[1], 0, 0, 0, 0};
        const std::vector<unsigned char> block = xxtea_encrypt(input.subspan(2), cipherKey());
        for (int k = 0; k < 4; ++k) {
            file[1 + k] = static_cast<unsigned char>(block.size() >> (8 * k));
        }
        file.insert(file.end(), block.begin(), block.end());
        SaveFile::decode(file, data);
    } else {
        SaveFile::decode(input.empty() ? input : input.subspan(1), data);
    }

    if (data.packs.size() != 16 || data.players.size() != 4 || data.gridLocked.size() != 11 ||
        data.instrumentUnlocked.size() != 14 || data.shapeUnlocked.size() != 10) {
        std::abort();
    }
    for (const PuzzlePackData& pack : data.packs) {
        for (const PuzzleDataV2& level : pack.levels) {
            if (level.rank < 0 || level.rank > 3) {
                std::abort();
            }
        }
    }
    for (const PlayerSettings& seat : data.players) {
        if (seat.type < 0 || seat.type > 2 || seat.aiLevel < 0 || seat.aiLevel > 3 ||
            seat.instrument < 0 || seat.instrument >= 14 || seat.shape < 0 || seat.shape >= 10) {
            std::abort();
        }
    }

    return 0;
}
