#pragma once

#include "ScreenFixture.h"
#include "common/ResourceFiles.h"
#include "engine/core/Geometry.h"
#include "fakes/FakeServiceLayers.h"
#include "model/BoardTypes.h"
#include "services/ConfigManager.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class PuzzleScene;
class Window;

namespace engine {
class Button;
class Node;
} // namespace engine

// One cell of a test level: 'N' a normal cell, 'E' an electric one, 'W' a blocking one.
struct LevelCell {
    Position at;
    char kind;
    int life;
};

// A level as the pack holds it: its board and its recorded solution.
struct TestLevel {
    Position size;
    std::vector<LevelCell> cells;
    std::vector<Position> solution;
};

// The packs of the game, held in memory and read through the resource lookup, beside the game's
// own translation catalogues.
class PackFiles : public ResourceFiles {
public:
    std::vector<unsigned char> readWhole(const std::string& name, std::size_t) const override;

    // Pack `pack` with a hundred levels: `fill` everywhere but where `levels` says otherwise.
    void writePack(int pack, const TestLevel& fill, const std::map<int, TestLevel>& levels = {});

    std::map<std::string, std::string> files;
};

// Levels whose right and wrong touches are easy to tell apart.
namespace levels {
// Pairs of an electric cell beside a fresh normal cell, each pair on rows and columns of its
// own: touching the electric cells clears the board, touching a normal one wastes the touch.
TestLevel electricPairs(int pairs);
// Cells alone on the diagonal of a square board, each burst by one touch.
TestLevel diagonal(int cells);
} // namespace levels

// The puzzle screen pushed over a root screen on the headless driver, with the packs in memory,
// the board views installed and ConfigManager on recording service layers in a scratch folder.
class PuzzleSceneTest : public ScreenFixture, protected FakeServiceLayers {
protected:
    void SetUp() override;
    void TearDown() override;

    ConfigManager& config() { return *ConfigManager::getSingletonPtr(); }

    // Pushes the puzzle screen of the level and lets it start.
    PuzzleScene& openLevel(int pack, int level);
    // Taps the screen over a cell of the board.
    void tapCell(const Position& cell);
    // The point of the screen that shows the board's world point.
    engine::Vec2 screenPointOf(const Position& cell) const;
    // Frames until the board is still again, at most `limit`.
    void runUntilStill(int limit = 2000);
    // Touches the button the way a finger would: it begins and ends on its middle.
    void press(const engine::Button& button);
    // Every analytics event sent so far, as "category/action/label/value".
    std::vector<std::string> events() const;

    PackFiles packs;
    PuzzleScene* puzzleScene = nullptr;
};
