#include "puzzle/PackBuilder.h"

#include "model/BinaryStream.h"
#include "puzzle/FileReplacement.h"
#include "puzzle/LevelCheck.h"
#include "puzzle/LevelFiles.h"
#include "puzzle/LevelWording.h"
#include "puzzle/Puzzle.h"

#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

namespace {
BoundPack refusal(std::string why) {
    BoundPack refused;
    refused.problem = std::move(why);
    return refused;
}

bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// Why a line of the list is not a level file name to bind; empty when it is one. A name is
// taken exactly as written, spaces included, but only as a plain name of a file inside the
// list's folder: a path could bind any file of the machine into the pack.
std::string lineProblem(const std::string& line) {
    if (line.back() == '\r') {
        return "ends with a carriage return: the list's lines must end with a line feed alone";
    }
    for (const char c : line) {
        if (isControl(c)) {
            return "holds a control character";
        }
    }
    if (line == "." || line == ".." || line.find_first_of("/\\") != std::string::npos) {
        return "is not a plain file name inside the list's folder";
    }
    return {};
}

// The paths of the levels the list names, in pack order; nothing, with problem saying why,
// when a line names no level file of dir or there is no level at all.
std::optional<std::vector<std::string>>
listedLevels(const std::string& dir, const std::string& listPath, std::string& problem) {
    const std::optional<std::string> text =
        readBoundedFile(listPath, largestPackListBytes, "pack list", problem);
    if (!text) {
        return std::nullopt;
    }
    std::vector<std::string> paths;
    std::istringstream lines(*text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        number += 1;
        if (line.empty()) {
            continue;
        }
        if (const std::string why = lineProblem(line); !why.empty()) {
            problem = listPath + ", line " + std::to_string(number) + ": \"" + line + "\" " + why;
            return std::nullopt;
        }
        paths.push_back(dir + "/" + line);
    }
    if (paths.empty()) {
        problem = "the pack list " + listPath + " names no level";
        return std::nullopt;
    }
    if (paths.size() > largestPackLevels) {
        problem = "the pack list " + listPath + " names " +
                  counted(static_cast<std::int64_t>(paths.size()), "level", "levels") +
                  ", but a pack holds at most " + std::to_string(largestPackLevels);
        return std::nullopt;
    }
    return paths;
}

bool isSameFile(const std::string& first, const std::string& second) {
    std::error_code unknown;
    return std::filesystem::equivalent(first, second, unknown) && !unknown;
}
} // namespace

BoundPack bindPack(const std::string& dir, const std::string& outPath) {
    const std::string listPath = dir + "/list.txt";
    std::string problem;
    const std::optional<std::vector<std::string>> paths = listedLevels(dir, listPath, problem);
    if (!paths) {
        return refusal(problem);
    }
    if (isSameFile(outPath, listPath)) {
        return refusal("the pack " + outPath + " would replace its own list " + listPath);
    }
    std::ostringstream pack;
    writeByte(pack, 0);
    writeInt32(pack, static_cast<std::int32_t>(paths->size()));
    for (const std::string& path : *paths) {
        if (isSameFile(outPath, path)) {
            return refusal("the pack " + outPath + " would replace the level file " + path +
                           " it binds");
        }
        const std::optional<std::string> bytes =
            readBoundedFile(path, largestLevelFileBytes, "level file", problem);
        if (!bytes) {
            return refusal(problem);
        }
        std::string damage;
        const std::unique_ptr<Puzzle> level = parseLevelRecord(*bytes, damage);
        if (level == nullptr) {
            return refusal("the level file " + path + " is damaged: " + damage);
        }
        if (const std::vector<std::string> faults = checkLevel(*level); !faults.empty()) {
            return refusal("the level file " + path + " is not sound: " + faults.front());
        }
        level->write(pack);
    }
    if (!replaceFile(outPath, pack.str())) {
        return refusal("cannot write the pack " + outPath);
    }
    BoundPack bound;
    bound.written = true;
    bound.levels = paths->size();
    return bound;
}

bool Puzzle::createPack(const std::string& dir, const std::string& outPath, std::string* problem) {
    const BoundPack bound = bindPack(dir, outPath);
    if (problem != nullptr) {
        *problem = bound.problem;
    }
    return bound.written;
}
