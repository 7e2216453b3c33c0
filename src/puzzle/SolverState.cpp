/*
 * Keeps one search node or recorded solution: an optional board of its own, the touches made on
 * it, their count and the longest chain. The touches live in taps and their count in depth, and
 * addTap moves both together, while setDepth changes the count alone. write stores version, depth,
 * maxChain, block length and enciphered block in that order, and read takes them back in the same
 * order. read also accepts the clear form, in which the coordinates follow maxChain directly.
 */
#include "puzzle/SolverState.h"

#include "cipher/CipherKey.h"
#include "cipher/Xxtea.h"
#include "model/BinaryStream.h"
#include "model/Grid.h"

#include <algorithm>
#include <optional>

namespace {
constexpr std::uint8_t clearVersion = 0;
constexpr std::uint8_t encipheredVersion = 1;
constexpr std::size_t bytesPerTap = 8;

// Stores the low byte first whatever the machine's byte order: 258 becomes 2, 1, 0, 0. The vector
// must already reach at + 4, since nothing is appended. Going through the unsigned type keeps the
// shifts of negative coordinates well defined.
void putInt32(std::vector<unsigned char>& bytes, std::size_t at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<unsigned char>(bits >> (8 * i));
    }
}

std::int32_t getInt32(const std::vector<unsigned char>& bytes, std::size_t at) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The byte is widened before it is shifted, so a top byte of 128 or more does not shift
        // into the sign of an int.
        bits |= std::uint32_t{bytes[at + i]} << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

// The touches of a clear record; nothing when the stream ends before the last of them.
std::optional<std::vector<Position>> readClearTaps(std::istream& in, std::int32_t count) {
    std::vector<Position> taps;
    // No memory is reserved for count, so a damaged count costs only as many touches as the stream
    // really holds. A count of zero gives an empty list, not a failure.
    for (std::int32_t i = 0; i < count; ++i) {
        Position tap;
        const bool complete = readInt32(in, tap.x) && readInt32(in, tap.y);
        if (!complete) {
            return std::nullopt;
        }
        taps.push_back(tap);
    }
    return taps;
}

// Exactly length bytes, or nothing when the stream holds fewer. Read piece by piece so that a
// damaged length cannot make us reserve memory the stream does not back.
std::optional<std::vector<unsigned char>> readBlock(std::istream& in, std::int32_t length) {
    if (length < 0) {
        return std::nullopt;
    }
    constexpr std::size_t piece = 1 << 16;
    const auto wanted = static_cast<std::size_t>(length);
    std::vector<unsigned char> block;
    while (block.size() < wanted) {
        const std::size_t start = block.size();
        // A length of 70000 is read as 65536 bytes and then 4464. The loop condition keeps wanted
        // - start above zero.
        const std::size_t size = std::min(piece, wanted - start);
        block.resize(start + size);
        in.read(reinterpret_cast<char*>(block.data() + start), static_cast<std::streamsize>(size));
        if (static_cast<std::size_t>(in.gcount()) != size) {
            return std::nullopt;
        }
    }
    return block;
}

// Expects a count that is not negative, which read has checked, because the cast to an unsigned
// size would make a negative one huge.
std::optional<std::vector<Position>> readEncipheredTaps(std::istream& in, std::int32_t count) {
    std::int32_t length = 0;
    readInt32(in, length);
    const auto block = readBlock(in, length);
    if (!block) {
        return std::nullopt;
    }
    const auto plain = xxtea_decrypt(*block, cipherKey());
    const auto needed = static_cast<std::size_t>(count) * bytesPerTap;
    // Checked before the list is sized by count, so a count larger than the block backs is refused
    // first. Deciphered bytes beyond the needed ones are ignored.
    if (!plain || plain->size() < needed) {
        return std::nullopt;
    }
    std::vector<Position> taps(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < taps.size(); ++i) {
        taps[i] = {getInt32(*plain, i * bytesPerTap), getInt32(*plain, i * bytesPerTap + 4)};
    }
    return taps;
}
} // namespace

SolverState::SolverState(const Grid* board) : grid(board != nullptr ? board->clone() : nullptr) {}

// Defined here because the unique_ptr needs the complete Grid to delete it, and the header only
// declares that class.
SolverState::~SolverState() = default;

// The caller owns the result. The constructor clones the board again, so moves on the copy leave
// this state alone; without a board the copy has none either.
SolverState* SolverState::copy() const {
    auto* state = new SolverState(grid.get());
    state->taps = taps;
    state->maxChain = maxChain;
    state->depth = depth;
    return state;
}

Atom* SolverState::findNextAtom(const Position& from) const {
    if (grid == nullptr) {
        return nullptr;
    }
    const Position& size = grid->getSize();
    Position at = from;
    while (true) {
        if (at.x + 1 < size.x) {
            at.x += 1;
        } else {
            // The end of a row wraps to x = 0 of the next; on a board 5 wide, (4, 2) is followed
            // by (0, 3).
            at = {0, at.y + 1};
        }
        if (at.y >= size.y) {
            return nullptr;
        }
        Atom* atom = grid->getAtomAtGridPos(at);
        if (atom != nullptr && !atom->isDestroyed()) {
            return atom;
        }
    }
}

void SolverState::addTap(const Position& position) {
    taps.push_back(position);
    depth += 1;
}

void SolverState::write(std::ostream& out) const {
    writeByte(out, encipheredVersion);
    writeInt32(out, depth);
    writeInt32(out, maxChain);
    // The size follows depth, not taps, so the block always matches the count written above. With
    // depth 3 and no touches recorded it is 24 zero bytes; touches beyond depth are left out.
    std::vector<unsigned char> plain(static_cast<std::size_t>(std::max(depth, 0)) * bytesPerTap);
    const std::size_t laidOut = std::min(taps.size(), plain.size() / bytesPerTap);
    for (std::size_t i = 0; i < laidOut; ++i) {
        putInt32(plain, i * bytesPerTap, taps[i].x);
        putInt32(plain, i * bytesPerTap + 4, taps[i].y);
    }
    const std::vector<unsigned char> block = xxtea_encrypt(plain, cipherKey());
    writeInt32(out, static_cast<std::int32_t>(block.size()));
    out.write(reinterpret_cast<const char*>(block.data()),
              static_cast<std::streamsize>(block.size()));
}

bool SolverState::read(std::istream& in) {
    std::uint8_t version = clearVersion;
    readByte(in, version);
    if (version != clearVersion && version != encipheredVersion) {
        return true;
    }
    std::int32_t count = depth;
    std::int32_t chain = maxChain;
    readInt32(in, count);
    readInt32(in, chain);
    if (count < 0) {
        return false;
    }
    auto recorded =
        version == clearVersion ? readClearTaps(in, count) : readEncipheredTaps(in, count);
    if (!recorded) {
        return false;
    }
    // Assigned only after all touches were read, so a failure above leaves the state as it was.
    depth = count;
    maxChain = chain;
    taps = std::move(*recorded);
    return true;
}
