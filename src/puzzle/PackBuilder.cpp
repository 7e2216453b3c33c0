#include "model/BinaryStream.h"
#include "puzzle/FileReplacement.h"
#include "puzzle/LevelFiles.h"
#include "puzzle/Puzzle.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace {
bool refuse(std::string* problem, std::string why) {
    if (problem != nullptr) {
        *problem = std::move(why);
    }
    return false;
}
} // namespace

bool Puzzle::createPack(const std::string& dir, const std::string& outPath, std::string* problem) {
    const std::string listPath = dir + "/list.txt";
    std::ifstream list(listPath);
    if (!list) {
        return refuse(problem, "cannot read the pack list " + listPath);
    }
    // Each line names a level file exactly as written: nothing is trimmed.
    std::vector<std::string> paths;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty()) {
            paths.push_back(dir + "/" + line);
        }
    }
    if (list.bad()) {
        return refuse(problem, "cannot read the pack list " + listPath);
    }

    std::ostringstream pack;
    writeByte(pack, 0);
    writeInt32(pack, static_cast<std::int32_t>(paths.size()));
    for (const std::string& path : paths) {
        const std::optional<std::string> bytes = readWholeFile(path);
        if (!bytes) {
            return refuse(problem, "cannot read the level file " + path);
        }
        std::string damage;
        const std::unique_ptr<Puzzle> level = parseLevelRecord(*bytes, damage);
        if (level == nullptr) {
            return refuse(problem, "the level file " + path + " is damaged: " + damage);
        }
        level->write(pack);
    }
    if (!replaceFile(outPath, pack.str())) {
        return refuse(problem, "cannot write the pack " + outPath);
    }
    return true;
}
