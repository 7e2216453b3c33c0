/*
 * Packs a board into one byte per cell, in the board's index order, plus a 64-bit hash of those
 * bytes. Empty cells, walls and Normal or Electric atoms can be coded; at the first atom of
 * another type describe returns false, and cells and hash must then not be used.
 */
#include "puzzle/SolverBoardCode.h"

#include "model/Grid.h"
#include "model/LivingAtom.h"

#include <cstring>

namespace {
std::uint64_t mixed(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return value;
}

std::uint64_t hashOf(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 0x9e3779b97f4a7c15ULL ^ bytes.size();
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        hash = (hash ^ mixed(word)) * 0x100000001b3ULL;
    }
    std::uint64_t rest = 0;
    if (at < bytes.size()) {
        // The last 1 to 7 bytes are padded with zeros: 35 cells make four whole words and 3 bytes
        // over. The length in the starting value sets apart boards that differ only by such
        // padding.
        std::memcpy(&rest, bytes.data() + at, bytes.size() - at);
    }
    return mixed(hash ^ mixed(rest + 1));
}
} // namespace

bool SolverBoardCode::describe(const Grid& board) {
    const Position& size = board.getSize();
    cells.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    for (std::size_t at = 0; at < cells.size(); ++at) {
        const Atom* atom = board.getAtomAtIndex(at);
        if (atom == nullptr) {
            cells[at] = 0;
            continue;
        }
        const AtomType type = atom->getType();
        int life = 0;
        if (type == AtomType::Normal || type == AtomType::Electric) {
            life = static_cast<const LivingAtom*>(atom)->getLife();
        } else if (type != AtomType::Wall) {
            return false;
        }
        cells[at] =
            static_cast<std::uint8_t>(static_cast<int>(type) << kindShift |
                                      (atom->isDestroyed() ? burstBit : 0) | (life & lifeBits));
    }
    hash = hashOf(cells);
    return true;
}
