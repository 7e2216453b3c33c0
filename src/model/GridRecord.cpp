/*
 * Saves a board as a zero byte, its two sizes and then one kind per cell, followed by the atom's
 * own data where there is one. Reading walks x outside and y inside, the order in which the atoms
 * are stored, so both directions must change together.
 */
#include "model/BinaryStream.h"
#include "model/Grid.h"

namespace {
// No real board comes near this; a record claiming more is damaged.
constexpr std::int64_t largestCellCount = 65536;

bool isPlausibleSize(std::int32_t columns, std::int32_t rows) {
    // The limit on each side also refuses a huge side paired with zero, whose product would pass.
    // 256 by 256 is just accepted, 257 by 256 is not.
    return columns >= 0 && rows >= 0 && columns <= largestCellCount && rows <= largestCellCount &&
           std::int64_t{columns} * std::int64_t{rows} <= largestCellCount;
}
} // namespace

void Grid::write(std::ostream& out) const {
    writeByte(out, 0);
    writeInt32(out, size.x);
    writeInt32(out, size.y);
    for (const std::unique_ptr<Atom>& atom : atoms) {
        // An empty cell is written as Base, which read skips.
        writeInt32(out,
                   static_cast<std::int32_t>(atom != nullptr ? atom->getType() : AtomType::Base));
        if (atom != nullptr) {
            atom->write(out);
        }
    }
}

void Grid::read(std::istream& in) {
    std::uint8_t version = 0;
    readByte(in, version);
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    readInt32(in, columns);
    readInt32(in, rows);
    if (!isPlausibleSize(columns, rows)) {
        createWithSize({0, 0});
        return;
    }
    createWithSize({columns, rows});
    for (std::int32_t x = 0; x < columns; ++x) {
        for (std::int32_t y = 0; y < rows; ++y) {
            std::int32_t kind = 0;
            readInt32(in, kind);
            const auto type = static_cast<AtomType>(kind);
            // A record holds the puzzle kinds alone; any other value is an empty cell.
            if (type != AtomType::Normal && type != AtomType::Electric && type != AtomType::Wall) {
                continue;
            }
            std::unique_ptr<Atom> atom = makeAtom(type);
            // The atom takes its stored state before it joins the board.
            atom->read(in);
            addAtomAtGridPos(atom.release(), {x, y});
        }
    }
}
