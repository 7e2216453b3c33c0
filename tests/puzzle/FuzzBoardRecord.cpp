#include "model/Grid.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {
std::string recordOf(const Grid& grid) {
    std::ostringstream out;
    grid.write(out);
    return out.str();
}
} // namespace

// Any bytes read as some board; that board, written and read again, is the same board, and
// every atom stands on the cell it is stored in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Grid grid;
    grid.read(in);
    const Position boardSize = grid.getSize();
    for (int x = 0; x < boardSize.x; ++x) {
        for (int y = 0; y < boardSize.y; ++y) {
            const Atom* atom = grid.getAtomAtGridPos({x, y});
            if (atom != nullptr && !(atom->getGridPosition() == Position{x, y})) {
                std::abort();
            }
        }
    }
    const std::string record = recordOf(grid);
    std::istringstream again(record);
    Grid copy;
    copy.read(again);
    if (recordOf(copy) != record) {
        std::abort();
    }
    return 0;
}
