#include "puzzle/LevelFiles.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {
// Whatever a strict reader accepts, it writes back as a record it accepts again, unchanged.
void expectStableRecord(const Puzzle& level) {
    std::ostringstream out;
    level.write(out);
    const std::string record = out.str();
    std::string problem;
    const auto again = parseLevelRecord(record, problem);
    if (again == nullptr) {
        std::abort();
    }
    std::ostringstream rewritten;
    again->write(rewritten);
    if (rewritten.str() != record) {
        std::abort();
    }
}
} // namespace

// The bytes are read both as a pack and as a single level file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PackContents pack = parsePack(bytes);
    for (const PackLevel& level : pack.levels) {
        if ((level.puzzle == nullptr) == level.problem.empty()) {
            std::abort();
        }
        if (level.puzzle != nullptr) {
            expectStableRecord(*level.puzzle);
        }
    }
    std::string problem;
    const auto level = parseLevelRecord(bytes, problem);
    if ((level == nullptr) == problem.empty()) {
        std::abort();
    }
    if (level != nullptr) {
        expectStableRecord(*level);
    }
    return 0;
}
