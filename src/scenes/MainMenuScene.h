#pragma once

#include "engine/core/Layer.h"
#include "engine/media/widgets/Widget.h"

#include <string>

namespace engine {
class Button;
class Label;
class RadialProgress;
class Scene;
class Sprite;
} // namespace engine

// The home screen and the root of the scene stack: the turning logo, the Puzzle, Battle and
// Store entries, the sound switch, and two rings that fill with the share of open levels
// solved and of battles won. Battle stays faded under a padlock until puzzles open it.
class MainMenuScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static MainMenuScene* create();
    bool init() override;

    void onSceneActivated() override;
    void update(float dt) override;

    void puzzleButtonClicked(engine::Button* sender, engine::TouchPhase kind);
    void battleButtonClicked(engine::Button* sender, engine::TouchPhase kind);
    void shopButtonClicked(engine::Button* sender, engine::TouchPhase kind);
    void soundButtonClicked(engine::Button* sender, engine::TouchPhase kind);
    void updateSoundButton();

    engine::RadialProgress* getPuzzleRing() const { return puzzleRing; }
    engine::RadialProgress* getBattleRing() const { return battleRing; }
    engine::Label* getPuzzlePercentLabel() const { return puzzlePercentLabel; }
    engine::Label* getBattlePercentLabel() const { return battlePercentLabel; }
    engine::Button* getSoundButton() const { return soundButton; }
    engine::Button* getBattleButton() const { return battleButton; }
    engine::Sprite* getBattleLock() const { return battleLock; }

private:
    engine::Button* addEntry(float y, const char* icon, const std::string& text);
    engine::RadialProgress* addRing(engine::Node& area, const char* icon,
                                    const std::string& caption, engine::Label*& percentLabel);
    void fillRing(engine::RadialProgress& ring, float percentage);

    engine::RadialProgress* puzzleRing = nullptr;
    engine::RadialProgress* battleRing = nullptr;
    engine::Label* puzzlePercentLabel = nullptr;
    engine::Label* battlePercentLabel = nullptr;
    engine::Button* soundButton = nullptr;
    engine::Button* battleButton = nullptr;
    engine::Sprite* battleLock = nullptr;
};
