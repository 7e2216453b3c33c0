// Every include of the game's sources and benchmarks goes down the layers, never up: the core
// knows only itself, the engine only itself, and each layer above only those below it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One row of the layer table. A folder may stand in one row only, since layerOfFolder stops at the
// first row that names it.
struct Layer {
    std::string name;
    // Names of the first folder below src, which is also the first part of an include path such as
    // "model/Grid.h".
    std::set<std::string> folders;
    // The layers whose headers it may include, itself among them.
    std::set<std::string> standsOn;
};

// Permissions do not pass from row to row: judgeInclude reads only the row of the including file.
// The presentation row therefore names files and core itself, although services already stands on
// both. The table is built once and never changes, so the pointers findLayer gives out stay valid.
const std::vector<Layer>& layers() {
    // The reader of outside files, on the standard library and POSIX alone, is below them all.
    static const std::vector<Layer> table = {
        {"files", {"files"}, {"files"}},
        {"core", {"model", "puzzle", "ai", "common", "cipher", "rules"}, {"files", "core"}},
        {"engine", {"engine"}, {"files", "engine"}},
        {"services", {"services", "audio"}, {"files", "core", "services"}},
        {"presentation",
         {"views", "input"},
         {"files", "engine", "core", "services", "presentation"}},
        {"screens",
         {"windows", "scenes"},
         {"files", "engine", "core", "services", "presentation", "screens"}},
        {"desktop",
         {"platform", "app"},
         {"files", "engine", "core", "services", "presentation", "screens", "desktop"}},
        // The authoring command works on the core alone.
        {"authoring", {"tools"}, {"files", "core", "authoring"}},
    };
    return table;
}

// A benchmark stands where the code it measures stands.
const std::map<std::string, std::string>& benchmarkLayers() {
    static const std::map<std::string, std::string> table = {
        {"ai", "core"},
        {"solver", "core"},
        {"engine_media", "engine"},
        {"views", "presentation"},
        {"frames", "desktop"},
    };
    return table;
}

// Only these layers may include the headers of the libraries the engine is built on.
const std::set<std::string> layersOnTheBackend = {"engine", "desktop"};

// An empty result means that no row names the folder, and the callers report it as a problem.
std::string layerOfFolder(const std::string& folder) {
    for (const Layer& layer : layers()) {
        if (layer.folders.count(folder) != 0) {
            return layer.name;
        }
    }
    return "";
}

// judgeInclude relies on finding a row, so a layer named in benchmarkLayers() has to be spelt as
// it is in layers().
const Layer* findLayer(const std::string& name) {
    for (const Layer& layer : layers()) {
        if (layer.name == name) {
            return &layer;
        }
    }
    return nullptr;
}

// One include directive as written, with the line it stands on for the message.
struct Include {
    std::string target;
    bool quoted;
    int line;
};

std::vector<Include> includesOf(const fs::path& file) {
    // The first group is the opening delimiter and the second the path. Spaces may stand around
    // the #, but the match is tied to the start of the line, so a directive behind // is not taken
    // for an include.
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    // Counted from 1, so that the number in a message is the one an editor shows.
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        if (std::regex_search(text, match, directive)) {
            found.push_back({match[2].str(), match[1].str() == "\"", line});
        }
    }
    return found;
}

// rfind with position 0 can match only at the start, which makes it a prefix test: "SDL.h" and
// "SDL2/SDL.h" both count.
bool isBackendHeader(const std::string& target) {
    return target.rfind("SDL", 0) == 0 || target.rfind("emscripten", 0) == 0;
}

// What is wrong with one include of a file of the layer, or nothing.
std::string judgeInclude(const fs::path& file, const std::string& layerName,
                         const Include& include) {
    // Headers in angle brackets are free to any layer unless they belong to the backend; "vector"
    // passes from the core, "SDL.h" does not.
    if (!include.quoted) {
        if (isBackendHeader(include.target) && layersOnTheBackend.count(layerName) == 0) {
            return "the " + layerName + " layer may not include the engine's backend";
        }
        return "";
    }
    const auto slash = include.target.find('/');
    if (slash == std::string::npos) {
        // A header beside the file, of the same layer.
        return fs::exists(file.parent_path() / include.target) ? ""
                                                               : "no such header beside the file";
    }
    // Only the part before the first slash decides: "engine/core/Node.h" is looked up as "engine",
    // whatever lies deeper.
    const std::string targetLayer = layerOfFolder(include.target.substr(0, slash));
    if (targetLayer.empty()) {
        return "the folder is in no layer";
    }
    // A row names its own layer too, so an include within the layer passes here without a special
    // case.
    if (findLayer(layerName)->standsOn.count(targetLayer) == 0) {
        return "the " + layerName + " layer may not include the " + targetLayer + " layer";
    }
    return "";
}

bool isSource(const fs::path& path) {
    return path.extension() == ".h" || path.extension() == ".cpp";
}

// Every source file under the root, with the layer its folder below the root stands in ("" for
// a folder the tables do not name).
std::vector<std::pair<fs::path, std::string>>
sourcesUnder(const fs::path& root, const std::function<std::string(const std::string&)>& layerOf) {
    std::vector<std::pair<fs::path, std::string>> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && isSource(entry.path())) {
            // For src/engine/core/Node.h below src this is "engine". A file lying directly in the
            // root yields its own file name, which no table lists, so it is reported as being in
            // no layer.
            const std::string folder = fs::relative(entry.path(), root).begin()->string();
            found.emplace_back(entry.path(), layerOf(folder));
        }
    }
    // The directory iterator promises no order; sorting keeps the messages in the same order from
    // run to run.
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> problemsIn(const std::vector<std::pair<fs::path, std::string>>& files) {
    std::vector<std::string> problems;
    for (const auto& [file, layer] : files) {
        const std::string name = fs::relative(file, QUILLORA_SOURCE_DIR).string();
        if (layer.empty()) {
            // Without a layer there is no row to judge the includes by, so the file gets this one
            // message and is left.
            problems.push_back(name + ": its folder is in no layer");
            continue;
        }
        for (const Include& include : includesOf(file)) {
            const std::string problem = judgeInclude(file, layer, include);
            if (!problem.empty()) {
                // Gives messages such as "src/model/Grid.cpp:3: views/GridView.h: the core layer
                // may not include the presentation layer".
                problems.push_back(name + ":" + std::to_string(include.line) + ": " +
                                   include.target + ": " + problem);
            }
        }
    }
    return problems;
}

std::vector<std::pair<fs::path, std::string>> gameSources() {
    auto sources = sourcesUnder(fs::path(QUILLORA_SOURCE_DIR) / "src", layerOfFolder);
    const auto benchmarks =
        sourcesUnder(fs::path(QUILLORA_SOURCE_DIR) / "bench", [](const std::string& folder) {
            // Benchmark folders have a table of their own because their names are not those of
            // src: "frames" measures the desktop layer. An unknown folder becomes an empty layer,
            // just as layerOfFolder does it.
            const auto found = benchmarkLayers().find(folder);
            return found != benchmarkLayers().end() ? found->second : std::string();
        });
    sources.insert(sources.end(), benchmarks.begin(), benchmarks.end());
    return sources;
}

TEST(IncludeLayers, EveryIncludeOfTheSourcesAndBenchmarksGoesDownTheLayers) {
    const auto sources = gameSources();
    // A wrong root or a filter that drops too much would leave few includes to judge, and the test
    // would pass for the wrong reason.
    EXPECT_GT(sources.size(), 300u);
    for (const std::string& problem : problemsIn(sources)) {
        // A failure that does not stop the test, so one run lists each problem found.
        ADD_FAILURE() << problem;
    }
}

TEST(IncludeLayers, AnUpwardIncludeIsFound) {
    struct Case {
        std::string layer;
        Include include;
        bool allowed;
    };
    // Each case is judged as if it stood in this file, whatever layer it names. The place matters
    // only for targets without a slash: "Grid.h" has to exist beside it on disk, and "Nowhere.h"
    // must not.
    const fs::path model = fs::path(QUILLORA_SOURCE_DIR) / "src" / "model" / "Grid.cpp";
    for (const Case& c :
         {Case{"core", {"engine/core/Node.h", true, 1}, false},
          Case{"core", {"services/ConfigManager.h", true, 1}, false},
          Case{"core", {"rules/Battle.h", true, 1}, true}, Case{"core", {"SDL.h", false, 1}, false},
          Case{"core", {"vector", false, 1}, true},
          Case{"engine", {"model/Grid.h", true, 1}, false},
          Case{"engine", {"files/RegularFile.h", true, 1}, true},
          Case{"files", {"common/ResourceFiles.h", true, 1}, false},
          Case{"services", {"views/GridView.h", true, 1}, false},
          Case{"presentation", {"scenes/BattleScene.h", true, 1}, false},
          Case{"screens", {"platform/HouseAdScreen.h", true, 1}, false},
          Case{"screens", {"views/GridView.h", true, 1}, true},
          Case{"desktop", {"scenes/BattleScene.h", true, 1}, true},
          Case{"core", {"Grid.h", true, 1}, true}, Case{"core", {"Nowhere.h", true, 1}, false},
          Case{"core", {"nowhere/Thing.h", true, 1}, false}}) {
        // Only the verdict is compared, so the wording of the messages may change freely.
        EXPECT_EQ(judgeInclude(model, c.layer, c.include).empty(), c.allowed)
            << c.layer << " including " << c.include.target;
    }
}

} // namespace
