/*
 * Stores a level as one record behind a length word and reads it back, from a file of its own or
 * by position in a pack. Files and packs both go through write and read, so these two must keep
 * the same order: length, board, solution, difficulty. A failed load leaves an empty board and
 * solution, while a failed loadFromPack leaves the puzzle as it was. To reach a level,
 * loadFromPack passes the pack's leading byte and count, then lets skip jump over the earlier
 * records by their length words.
 */
#include "puzzle/Puzzle.h"

#include "common/ResourceFiles.h"
#include "files/RegularFile.h"
#include "model/BinaryStream.h"
#include "model/Grid.h"
#include "puzzle/LevelFiles.h"
#include "puzzle/MemoryBuffer.h"
#include "puzzle/SolverState.h"

#include <fstream>
#include <memory>

Puzzle::Puzzle() = default;
Puzzle::~Puzzle() = default;

void Puzzle::set(Grid* newGrid, SolverState* newSolution) {
    grid.reset(newGrid);
    solution.reset(newSolution);
    difficulty = 0;
}

void Puzzle::write(std::ostream& out) const {
    const std::streampos lengthAt = out.tellp();
    // The length is known only once the record is out, so a zero holds its place until then. It
    // counts the bytes after the length word, not the word itself, which is what skip relies on.
    writeInt32(out, 0);
    const std::streampos recordStart = out.tellp();
    // A puzzle still without board or solution is written as an empty one.
    if (grid != nullptr) {
        grid->write(out);
    } else {
        Grid().write(out);
    }
    if (solution != nullptr) {
        solution->write(out);
    } else {
        SolverState(nullptr).write(out);
    }
    writeInt32(out, difficulty);
    const std::streampos recordEnd = out.tellp();
    out.seekp(lengthAt);
    writeInt32(out, static_cast<std::int32_t>(recordEnd - recordStart));
    out.seekp(recordEnd);
}

bool Puzzle::read(std::istream& in) {
    std::int32_t length = 0;
    // Where even the length word is missing there is no record at all, not an empty level
    // that would count as cleared.
    if (!readInt32(in, length)) {
        return false;
    }
    // Board and solution are read into new objects and taken over only after the solution has
    // read, so a failure here leaves the current ones in place.
    auto board = std::make_unique<Grid>();
    board->read(in);
    auto recorded = std::make_unique<SolverState>(nullptr);
    if (!recorded->read(in)) {
        return false;
    }
    std::int32_t storedDifficulty = difficulty;
    readInt32(in, storedDifficulty);
    grid = std::move(board);
    solution = std::move(recorded);
    difficulty = storedDifficulty;
    return true;
}

void Puzzle::skip(std::istream& in) {
    std::int32_t length = 0;
    readInt32(in, length);
    if (length > 0) {
        in.ignore(length);
    }
}

bool Puzzle::save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    write(out);
    // Buffered bytes may reach the file only on closing, so the stream is tested after close to
    // catch a late write failure.
    out.close();
    return static_cast<bool>(out);
}

bool Puzzle::load(const std::string& path) {
    const RegularFileRead file = readRegularFile(path, largestLevelFileBytes);
    if (file.wasRead()) {
        const auto* bytes = reinterpret_cast<const char*>(file.bytes.data());
        membuf buffer(bytes, bytes + file.bytes.size());
        std::istream in(&buffer);
        if (read(in)) {
            return true;
        }
    }
    clear();
    return false;
}

bool Puzzle::loadFromPack(const std::string& name, int index) {
    if (index < 0) {
        return false;
    }
    const std::vector<unsigned char> pack = resourceFiles().readWhole(name, largestPackBytes);
    if (pack.empty()) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const char*>(pack.data());
    membuf buffer(bytes, bytes + pack.size());
    std::istream in(&buffer);
    std::uint8_t version = 0;
    readByte(in, version);
    std::int32_t count = 0;
    readInt32(in, count);
    if (index >= count) {
        return false;
    }
    // Past the end of the bytes every further record would read as nothing at all.
    for (int skipped = 0; skipped < index && in; ++skipped) {
        skip(in);
    }
    return read(in);
}

void Puzzle::clear() {
    grid = std::make_unique<Grid>();
    solution = std::make_unique<SolverState>(nullptr);
}
