#include "model/BinaryStream.h"
#include "model/ElectricAtom.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "model/WallAtom.h"

namespace {
// No real board comes near this; a record claiming more is damaged.
constexpr std::int64_t largestCellCount = 65536;

bool isPlausibleSize(std::int32_t columns, std::int32_t rows) {
    return columns >= 0 && rows >= 0 && columns <= largestCellCount && rows <= largestCellCount &&
           std::int64_t{columns} * std::int64_t{rows} <= largestCellCount;
}
} // namespace

void Grid::write(std::ostream& out) const {
    writeByte(out, 0);
    writeInt32(out, size.x);
    writeInt32(out, size.y);
    for (const Atom* atom : atoms) {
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
            Atom* atom = nullptr;
            switch (static_cast<AtomType>(kind)) {
            case AtomType::Normal:
                atom = new NormalAtom(this);
                break;
            case AtomType::Electric:
                atom = new ElectricAtom(this);
                break;
            case AtomType::Wall:
                atom = new WallAtom(this);
                break;
            default:
                continue;
            }
            atom->read(in);
            addAtomAtGridPos(atom, {x, y});
        }
    }
}
