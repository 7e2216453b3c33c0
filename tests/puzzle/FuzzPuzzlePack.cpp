#include "common/ResourceFiles.h"
#include "puzzle/Puzzle.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// The fuzzer's bytes stand for the pack file.
class FuzzedPack : public ResourceFiles {
public:
    std::vector<unsigned char> readWhole(const std::string&, std::size_t) const override {
        return bytes;
    }

    std::vector<unsigned char> bytes;
};
} // namespace

// The first byte picks the level; the rest is the pack. A level is either refused, leaving
// the puzzle as it was, or read with a board and a solution.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static FuzzedPack pack;
    setResourceFiles(&pack);
    pack.bytes.assign(data + 1, data + size);
    Puzzle puzzle;
    const bool loaded = puzzle.loadFromPack("fuzzed.pack", data[0]);
    if (loaded != (puzzle.getGrid() != nullptr) || loaded != (puzzle.getSolution() != nullptr)) {
        std::abort();
    }
    return 0;
}
