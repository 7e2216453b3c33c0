/*
 * Runs the scripted battle demonstration on top of the normal battle scene. The script is written
 * once, after the base scene has initialised, and then advances frame by frame from update; its
 * moves come back through tutorialApplyTapAt and reach the same applyTapAt as any battle move.
 * Real taps never get that far, since they only shorten the script's current wait.
 */
#include "scenes/BattleTutorialScene.h"

#include "audio/SoundManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/Scene.h"
#include "input/TapGestureRecognizer.h"
#include "model/Grid.h"
#include "scenes/MenuScreen.h"
#include "scenes/TutorialBattleScript.h"
#include "scenes/TutorialScriptWriter.h"
#include "services/ConfigManager.h"

engine::Scene* BattleTutorialScene::createScene() {
    return createSceneWith(create());
}

BattleTutorialScene* BattleTutorialScene::create() {
    return engine::create<BattleTutorialScene>();
}

bool BattleTutorialScene::init() {
    if (!BattleScene::init()) {
        return false;
    }
    TutorialScriptWriter writer(script, *this, *this);
    writeBattleTutorialScript(writer);
    return true;
}

void BattleTutorialScene::onTap(TapGestureRecognizer* recognizer) {
    // Other states of the gesture are ignored, so one tap skips at most one wait.
    if (recognizer->getState() == GestureState::Recognized) {
        script.skipWait();
    }
}

bool BattleTutorialScene::tutorialApplyTapAt(const Position& position) {
    return applyTapAt(position);
}

void BattleTutorialScene::createPlayers() {
    for (int seat = 0; seat < Battle::seatCount; ++seat) {
        // Seats 0 and 1 take part; every later seat starts out eliminated.
        battle.setSeat(seat, {.eliminated = seat > 1});
    }
}

void BattleTutorialScene::createGrid() {
    grid = std::make_unique<Grid>();
    grid->createWithSize({5, 8});
}

void BattleTutorialScene::onKeyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::Back) {
        SoundManager::getSingletonPtr()->play(SoundManager::clickSound);
        engine::Director::getInstance().popScene();
    }
}

void BattleTutorialScene::update(float dt) {
    BattleScene::update(dt);
    // The script waits while a chain reaction runs; a battle won meanwhile ends the tutorial.
    TutorialActionList* running = nullptr;
    if (turnPhase == WaitingForTap) {
        running = &script;
    } else if (turnPhase == GameWon) {
        running = &endScript;
    }
    // In any other phase no list is running, so the script keeps its place until taps are awaited
    // again.
    if (running == nullptr) {
        return;
    }
    running->update(dt);
    // Checked after the update, so the frame that completes the last action also leaves the scene.
    if (running->isFinished()) {
        engine::Director::getInstance().popScene();
    }
}

void BattleTutorialScene::onSceneActivated() {
    BattleScene::onSceneActivated();
    ConfigManager::getSingletonPtr()->logScreen("BattleTutorialScene");
}
