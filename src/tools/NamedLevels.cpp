/*
 * Turns one command-line argument into loaded levels. loadNamedLevels decides from the argument's
 * form whether it names a level file, a whole pack or one level of a pack, and hands it to
 * loadLevelFile or loadPack. Both read the file within a size limit, parse it and append the
 * results to the caller's vector. When parsing fails they try the other format too, so that the
 * message can tell a mistaken kind of file from a damaged one.
 */
#include "tools/NamedLevels.h"

#include "puzzle/LevelFiles.h"
#include "puzzle/LevelWording.h"
#include "tools/CommandLine.h"
#include "tools/Printable.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace {
// Only asks whether the bytes parse as a level; the parser's own message is dropped because the
// caller words a different one.
bool isLevelRecord(std::string_view bytes) {
    std::string ignored;
    return parseLevelRecord(bytes, ignored) != nullptr;
}

// Stricter than a pack that merely opens: one level without a puzzle is enough to answer false.
bool isWholePack(std::string_view bytes) {
    const PackContents contents = parsePack(bytes);
    return contents.problem.empty() &&
           std::all_of(contents.levels.begin(), contents.levels.end(),
                       [](const PackLevel& level) { return level.puzzle != nullptr; });
}

// A negative onlyIndex asks for every level of the pack.
bool loadPack(const std::string& path, int onlyIndex, std::vector<NamedLevel>& levels,
              std::string& problem) {
    const std::optional<std::string> bytes =
        readBoundedFile(path, largestPackBytes, "pack", problem);
    if (!bytes) {
        return false;
    }
    PackContents contents = parsePack(*bytes);
    if (!contents.problem.empty() && contents.levels.empty() && isLevelRecord(*bytes)) {
        problem = path + " is a level file, not a pack: name it without an index";
        return false;
    }
    // The wanted level is looked up before the pack's own problem is considered, so a level that
    // was read can still be used when the pack is damaged elsewhere.
    if (onlyIndex >= 0 && static_cast<std::size_t>(onlyIndex) < contents.levels.size()) {
        PackLevel& level = contents.levels[static_cast<std::size_t>(onlyIndex)];
        if (level.puzzle == nullptr) {
            problem = path + ":" + std::to_string(onlyIndex) + " is damaged: " + level.problem;
            return false;
        }
        levels.push_back(
            {printable(path) + ":" + std::to_string(onlyIndex), std::move(level.puzzle)});
        return true;
    }
    if (!contents.problem.empty()) {
        problem = path + " is damaged: " + contents.problem;
        return false;
    }
    // Reached only when the pack reported no problem, so an index past the end is the user's
    // mistake. With 5 levels, index 5 is the first one refused.
    if (onlyIndex >= 0) {
        problem = path + " holds " +
                  counted(static_cast<std::int64_t>(contents.levels.size()), "level", "levels") +
                  ", no level " + std::to_string(onlyIndex);
        return false;
    }
    // Levels before a damaged one have already been appended when this returns false, so a caller
    // must not use the vector after a failure.
    for (std::size_t index = 0; index < contents.levels.size(); ++index) {
        PackLevel& level = contents.levels[index];
        const std::string name = path + ":" + std::to_string(index);
        if (level.puzzle == nullptr) {
            problem = name + " is damaged: " + level.problem;
            return false;
        }
        levels.push_back({printable(name), std::move(level.puzzle)});
    }
    return true;
}

bool loadLevelFile(const std::string& path, std::vector<NamedLevel>& levels, std::string& problem) {
    const std::optional<std::string> bytes =
        readBoundedFile(path, largestLevelFileBytes, "level file", problem);
    if (!bytes) {
        return false;
    }
    std::unique_ptr<Puzzle> puzzle = parseLevelRecord(*bytes, problem);
    if (puzzle == nullptr) {
        // The right-hand side is built in full before the assignment, so the parser's message in
        // problem can still be quoted here.
        problem = isWholePack(*bytes)
                      ? path + " is a pack, not a level file: name one of its levels as " + path +
                            ":INDEX"
                      : path + " is damaged: " + problem;
        return false;
    }
    levels.push_back({printable(path), std::move(puzzle)});
    return true;
}

// "7" or "-1": what follows the colon of PACK:INDEX when it is meant as an index.
bool looksLikeIndex(const std::string& text) {
    // A leading minus counts as part of an index, so "x.pack:-1" gets the message about numbering
    // from 0 rather than being opened as a file of that name.
    const std::size_t digits = text.starts_with('-') ? 1 : 0;
    return text.size() > digits &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

bool loadNamedLevels(const std::string& argument, std::vector<NamedLevel>& levels,
                     std::string& problem) {
    // The last colon is the separator, so "a:b.pack:7" gives the path "a:b.pack" and the index 7.
    const std::size_t colon = argument.rfind(':');
    std::error_code ignored;
    // An existing file wins over the index reading: if a file is really called "x:7", it is opened
    // as a level file. The error code overload keeps a failed lookup from throwing.
    if (colon != std::string::npos && looksLikeIndex(argument.substr(colon + 1)) &&
        !std::filesystem::exists(argument, ignored)) {
        const std::string indexText = argument.substr(colon + 1);
        const std::optional<int> index =
            parseWholeNumber(indexText, 0, std::numeric_limits<int>::max());
        if (!index) {
            problem = "no level " + indexText + " in " + argument.substr(0, colon) +
                      ": the levels of a pack are numbered from 0";
            return false;
        }
        return loadPack(argument.substr(0, colon), *index, levels, problem);
    }
    if (argument.ends_with(".pack")) {
        return loadPack(argument, -1, levels, problem);
    }
    return loadLevelFile(argument, levels, problem);
}
