#include "puzzle/SolverState.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

// A solution record either is refused or reads as touches that survive a round trip.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    SolverState state(nullptr);
    if (!state.read(in)) {
        return 0;
    }
    if (state.getDepth() != static_cast<int>(state.getTaps().size())) {
        std::abort();
    }
    std::stringstream stream;
    state.write(stream);
    SolverState back(nullptr);
    if (!back.read(stream) || back.getTaps() != state.getTaps() ||
        back.getMaxChain() != state.getMaxChain()) {
        std::abort();
    }
    return 0;
}
