#pragma once

#include "ScreenFixture.h"
#include "ai/AI.h"
#include "fakes/FakeServiceLayers.h"
#include "model/BoardTypes.h"
#include "scenes/BattleScene.h"
#include "services/ConfigManager.h"

#include <functional>
#include <string>
#include <vector>

class Window;

namespace engine {
class Button;
}

// A battle on a board drawn from a sketch (see BoardSketch.h) instead of the catalogue, with
// the scene's rules open to the test.
class SketchedBattle : public BattleScene {
public:
    static SketchedBattle* create(std::vector<std::string> rows);
    void createGrid() override;
    // The board of the next battle.
    void setRows(std::vector<std::string> newRows) { rows = std::move(newRows); }

    using BattleScene::battle;

private:
    std::vector<std::string> rows;
};

// A battle screen pushed over the fixture's root screen, with ConfigManager on fake service
// layers and the game's board views.
class BattleFixture : public ScreenFixture, protected FakeServiceLayers {
protected:
    void SetUp() override;
    void TearDown() override;

    ConfigManager& config() { return *ConfigManager::getSingletonPtr(); }
    void seat(int index, ConfigManager::PlayerType type, AI::AILevel level = AI::Medium);
    // Makes the battle the running screen; null makes a real one on the selected board.
    BattleScene* open(BattleScene* battle = nullptr);
    SketchedBattle* openSketch(std::vector<std::string> rows);

    // The screen point over the centre of a board cell.
    engine::Vec2 screenPointOf(const Position& cell) const;
    void tapCell(const Position& cell) { driver.tap(screenPointOf(cell)); }
    // Runs frames until the chain reaction is over and the turn has passed or a winner is
    // known; false when that takes more than ten seconds.
    bool settle();
    // Runs frames until the condition holds; false when that takes more than ten seconds.
    bool runUntil(const std::function<bool()>& condition);
    // Touches the shown window button with the tag (a caption button or one of its own).
    void press(Window& window, int tag);
    void press(engine::Button& button);
    std::string lastEvent() const;
    int countOf(const std::string& sound) const;

    BattleScene* battle = nullptr;
};
