#include "model/Grid.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SolverState.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {
std::string recordOf(const Puzzle& puzzle) {
    std::stringstream out;
    puzzle.write(out);
    return out.str();
}
} // namespace

// A puzzle record either is refused or reads as a level that is written and read back the
// same; its recorded touches can be played on a copy of its board.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Puzzle puzzle;
    if (!puzzle.read(in)) {
        return 0;
    }
    const std::string record = recordOf(puzzle);
    std::istringstream again(record);
    Puzzle back;
    if (!back.read(again) || recordOf(back) != record) {
        std::abort();
    }

    Grid* board = puzzle.getGrid()->copy();
    int steps = 0;
    for (const Position& tap : puzzle.getSolution()->getTaps()) {
        Atom* atom = board->getAtomAtGridPos(tap);
        if (atom == nullptr || !atom->canBeTapped() || steps > 100000) {
            break;
        }
        atom->tap();
        while (!board->step() && ++steps < 100000) {
        }
    }
    delete board;
    return 0;
}
