#include "tools/NamedLevels.h"

#include "puzzle/LevelFiles.h"
#include "tools/CommandLine.h"

#include <filesystem>
#include <limits>

namespace {
bool loadPack(const std::string& path, int onlyIndex, std::vector<NamedLevel>& levels,
              std::string& problem) {
    const std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes) {
        problem = "cannot read the pack " + path;
        return false;
    }
    PackContents contents = parsePack(*bytes);
    if (onlyIndex >= 0 && static_cast<std::size_t>(onlyIndex) < contents.levels.size()) {
        PackLevel& level = contents.levels[static_cast<std::size_t>(onlyIndex)];
        if (level.puzzle == nullptr) {
            problem = path + ":" + std::to_string(onlyIndex) + " is damaged: " + level.problem;
            return false;
        }
        levels.push_back({path + ":" + std::to_string(onlyIndex), std::move(level.puzzle)});
        return true;
    }
    if (!contents.problem.empty()) {
        problem = path + " is damaged: " + contents.problem;
        return false;
    }
    if (onlyIndex >= 0) {
        problem = path + " has " + std::to_string(contents.levels.size()) + " levels, no level " +
                  std::to_string(onlyIndex);
        return false;
    }
    for (std::size_t index = 0; index < contents.levels.size(); ++index) {
        PackLevel& level = contents.levels[index];
        const std::string name = path + ":" + std::to_string(index);
        if (level.puzzle == nullptr) {
            problem = name + " is damaged: " + level.problem;
            return false;
        }
        levels.push_back({name, std::move(level.puzzle)});
    }
    return true;
}
} // namespace

bool loadNamedLevels(const std::string& argument, std::vector<NamedLevel>& levels,
                     std::string& problem) {
    const std::size_t colon = argument.rfind(':');
    if (colon != std::string::npos) {
        const std::string path = argument.substr(0, colon);
        const std::optional<int> index =
            parseWholeNumber(argument.substr(colon + 1), 0, std::numeric_limits<int>::max());
        std::error_code ignored;
        if (index && std::filesystem::exists(path, ignored)) {
            return loadPack(path, *index, levels, problem);
        }
    }
    if (argument.ends_with(".pack")) {
        return loadPack(argument, -1, levels, problem);
    }
    const std::optional<std::string> bytes = readWholeFile(argument);
    if (!bytes) {
        problem = "cannot read the level file " + argument;
        return false;
    }
    std::unique_ptr<Puzzle> puzzle = parseLevelRecord(*bytes, problem);
    if (puzzle == nullptr) {
        problem = argument + " is damaged: " + problem;
        return false;
    }
    levels.push_back({argument, std::move(puzzle)});
    return true;
}
