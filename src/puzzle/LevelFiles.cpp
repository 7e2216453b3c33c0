/*
 * Reads level records and packs of them, and says in words why one cannot be used. readBoundedFile
 * fetches the bytes, parseLevelRecord turns one record into a Puzzle, and parsePack walks a pack
 * and hands it each record in turn. Lengths found in the data are compared with the bytes at hand
 * before they are used to cut or step. A fault in the pack's own structure ends the walk but keeps
 * the levels already parsed.
 */
#include "puzzle/LevelFiles.h"

#include "files/RegularFile.h"
#include "model/BinaryStream.h"
#include "puzzle/LevelWording.h"

#include <sstream>
#include <system_error>

namespace {
// Reads four bytes, lowest first, whatever the machine's own order: 2C 01 00 00 gives 300. The
// caller must make sure that four bytes follow at. The cast to unsigned char keeps a byte of 80 or
// more in hexadecimal from spreading its sign over the higher bits.
std::int32_t wordAt(std::string_view bytes, std::size_t at) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        bits |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}
} // namespace

// The problem is written only on failure; when the bytes are returned it keeps whatever it held.
std::optional<std::string> readBoundedFile(const std::string& path, std::size_t largestSize,
                                           std::string_view what, std::string& problem) {
    RegularFileRead file = readRegularFile(path, largestSize);
    std::string why;
    switch (file.outcome) {
    case RegularFileRead::Outcome::Read:
        return std::string(file.bytes.begin(), file.bytes.end());
    case RegularFileRead::Outcome::Missing:
        why = "there is no such file";
        break;
    case RegularFileRead::Outcome::NotRegular:
        why = "it is not a regular file";
        break;
    case RegularFileRead::Outcome::TooLarge:
        why = "it holds more than the " + std::to_string(largestSize) + " bytes a " +
              std::string(what) + " can hold";
        break;
    case RegularFileRead::Outcome::Unreadable:
        why = std::error_code(file.error, std::generic_category()).message();
        break;
    }
    problem = "cannot read the " + std::string(what) + " " + path + ": " + why;
    return std::nullopt;
}

// Takes exactly one record, a length word and then that many bytes: a record of 104 bytes must
// announce 100. Null comes with its reason in problem.
std::unique_ptr<Puzzle> parseLevelRecord(std::string_view bytes, std::string& problem) {
    if (bytes.size() < 4) {
        problem = "the record is cut short before its length word";
        return nullptr;
    }
    const std::int32_t length = wordAt(bytes, 0);
    const std::size_t following = bytes.size() - 4;
    if (length < 0 || static_cast<std::size_t>(length) != following) {
        problem = "the record's length word says " + std::to_string(length) + " bytes but " +
                  std::to_string(following) + " follow it";
        return nullptr;
    }
    // The stream holds the whole record, length word included, so the position after reading can
    // be compared with the full size.
    std::istringstream in{std::string(bytes)};
    auto puzzle = std::make_unique<Puzzle>();
    if (!puzzle->read(in)) {
        problem = "the solution record is damaged (cut short or not deciphering)";
        return nullptr;
    }
    // A short read may show only in the stream's state. It must be tested before tellg, which
    // gives -1 on a failed stream.
    if (in.fail()) {
        problem = "the record is cut short";
        return nullptr;
    }
    const auto consumed = static_cast<std::size_t>(in.tellg());
    if (consumed != bytes.size()) {
        problem = "the record has " +
                  counted(static_cast<std::int64_t>(bytes.size() - consumed), "byte", "bytes") +
                  " its board, solution and difficulty do not account for";
        return nullptr;
    }
    return puzzle;
}

// A pack is one leading byte, which is not examined here, a four-byte level count at offset 1, and
// the records back to back from offset 5.
PackContents parsePack(std::string_view bytes) {
    PackContents contents;
    if (bytes.size() < 5) {
        contents.problem = "the pack is cut short before its level count";
        return contents;
    }
    const std::int32_t count = wordAt(bytes, 1);
    if (count < 0) {
        contents.problem = "the pack's level count is negative (" + std::to_string(count) + ")";
        return contents;
    }
    if (count == 0) {
        contents.problem = "the pack holds no level";
        return contents;
    }
    // The count is known to be positive by now, so the cast keeps its value.
    if (static_cast<std::size_t>(count) > largestPackLevels) {
        contents.problem = "the pack announces " + counted(count, "level", "levels") +
                           ", but a pack holds at most " + std::to_string(largestPackLevels);
        return contents;
    }
    std::size_t at = 5;
    for (std::int32_t index = 0; index < count; ++index) {
        const std::size_t left = bytes.size() - at;
        if (left < 4) {
            contents.problem = "the pack announces " + counted(count, "level", "levels") +
                               " but ends after " + counted(index, "level", "levels");
            return contents;
        }
        const std::int32_t length = wordAt(bytes, at);
        // The test for four bytes above keeps left - 4 from wrapping round, and the sign is tested
        // before the cast. With 30 bytes left, a length of up to 26 fits.
        if (length < 0 || static_cast<std::size_t>(length) > left - 4) {
            contents.problem = "level " + std::to_string(index) + ": its record length " +
                               std::to_string(length) + " runs past the end of the pack";
            return contents;
        }
        const std::size_t size = 4 + static_cast<std::size_t>(length);
        PackLevel level;
        // A record that fails to parse does not stop the walk, since its length still tells where
        // the next one starts. It is kept with a null puzzle and its own problem, so positions in
        // levels match those in the pack.
        level.puzzle = parseLevelRecord(bytes.substr(at, size), level.problem);
        contents.levels.push_back(std::move(level));
        at += size;
    }
    // Bytes left over are reported for the pack as a whole; the levels parsed stay in the result.
    if (at != bytes.size()) {
        contents.problem = counted(static_cast<std::int64_t>(bytes.size() - at), "byte", "bytes") +
                           " follow the last level";
    }
    return contents;
}
