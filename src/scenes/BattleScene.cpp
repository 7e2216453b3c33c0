/*
 * Builds the battle screen and sets up each battle on it. init makes the parts that outlast a
 * battle, such as the top bar and the window backdrop, then calls newBattle, which replaces the
 * seats, the board and the board's view; a replay makes the same call. The turn code then works on
 * what is set up here, calling markLastMove after an accepted move, updatePlayerLabel when the
 * turn passes and frameBoard on each frame.
 */
#include "scenes/BattleScene.h"

#include "audio/MusicSoundManager.h"
#include "audio/SoundManager.h"
#include "common/Translation.h"
#include "engine/core/Director.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Scene.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "input/TapGestureRecognizer.h"
#include "model/Grid.h"
#include "scenes/BackgroundLayer.h"
#include "scenes/MenuEntries.h"
#include "scenes/MenuHeader.h"
#include "scenes/MenuScreen.h"
#include "scenes/MenuTexts.h"
#include "services/ConfigManager.h"
#include "views/BoardAnimations.h"
#include "views/GridView.h"
#include "windows/WindowBackground.h"

#include <cstdio>

namespace {

constexpr int topBarTintTag = 0x6202;
constexpr int lastMoveTag = 0x6203;

} // namespace

engine::Scene* BattleScene::createScene() {
    return createSceneWith(create());
}

BattleScene* BattleScene::create() {
    return engine::create<BattleScene>();
}

// Defaulted here and not in the header, where Grid is only declared: the unique_ptr needs the full
// type to delete it.
BattleScene::~BattleScene() = default;

bool BattleScene::init() {
    if (!Layer::init()) {
        return false;
    }
    engine::Director& director = engine::Director::getInstance();
    visibleSize = director.getVisibleSize();
    background = placeOnScreen(*this);

    TapGestureRecognizer* taps = TapGestureRecognizer::create(0, 1, 0.5f);
    taps->setCallback([this](TapGestureRecognizer* recognizer) { onTap(recognizer); });
    addChild(taps, 99);

    topBar = engine::Node::create();
    topBar->setPosition(0, visibleSize.height);
    // The turn's colour is put on this plain node, so it has to pass down to the bar's sprite and
    // label to be seen.
    topBar->setCascadeColorEnabled(true);
    addChild(topBar, 100);

    topBar->addChild(engine::Sprite::create("menu_bar.png"), 1);

    engine::Button* menuButton = createRoundButton(36);
    menuButton->setCascadeColorEnabled(true);
    menuButton->addTouchEventListener([this](engine::Button* sender, engine::TouchPhase kind) {
        menuButtonClicked(sender, kind);
    });
    centreOn(*menuButton, engine::Sprite::create("icon_menu.png"));
    topBar->addChild(menuButton, 1);

    playerLabel = createBarLabel(478, {330, -35}, engine::TextAlignment::Left);
    topBar->addChild(playerLabel, 2);

    windowBackground = WindowBackground::create();
    addChild(windowBackground, 9999);

    // Has to follow the top bar and label, which updatePlayerLabel fills in, and precede
    // scheduleUpdate, since update steps the grid.
    newBattle();
    scheduleUpdate();
    return true;
}

void BattleScene::newBattle() {
    endDelay = 0;
    aiDelay = 0;
    turnPhase = WaitingForTap;
    battle = Battle();
    // The seats come before the label, which reads whether the current one is a computer. These
    // hooks are virtual and are reached from init, not from a constructor, so a subclass's
    // versions run even for the first battle.
    createPlayers();
    createGrid();
    grid->createView();
    if (auto* view = dynamic_cast<GridView*>(grid->getView())) {
        view->showGridDots(true);
        addChild(view, 0);
        camera.setLayer(view);
    } else {
        // The former view went with the former board, so the camera must not keep pointing at it.
        camera.setLayer(nullptr);
    }
    const Position& min = grid->getWorldMin();
    const Position& max = grid->getWorldMax();
    gridMin = engine::Vec2(static_cast<float>(min.x), static_cast<float>(min.y));
    gridMax = engine::Vec2(static_cast<float>(max.x), static_cast<float>(max.y));
    updatePlayerLabel();
    showBanner();
}

void BattleScene::createPlayers() {
    const ConfigManager* config = ConfigManager::getSingletonPtr();
    for (int seat = 0; seat < Battle::seatCount; ++seat) {
        switch (config->getPlayerType(seat)) {
        case ConfigManager::Human:
            battle.setSeat(seat, {});
            break;
        case ConfigManager::Computer:
            battle.setSeat(seat, {.isComputer = true, .aiLevel = config->getAILevel(seat)});
            break;
        case ConfigManager::None:
            battle.setSeat(seat, {.eliminated = true});
            break;
        }
    }
}

void BattleScene::createGrid() {
    // The old board takes its view off the screen as it goes.
    grid.reset();
    const ConfigManager* config = ConfigManager::getSingletonPtr();
    if (const Grid* board = config->getBattleGrid(config->getSelectedBattleGrid())) {
        // A copy, so that moves change this battle's cells and leave the configured board as it
        // was for a replay.
        grid = board->clone();
    } else {
        grid = std::make_unique<Grid>();
        grid->createWithSize({5, 8});
    }
}

void BattleScene::showBanner() {
    ConfigManager::getSingletonPtr()->setBannerAd(ConfigManager::BattleBanner);
}

void BattleScene::updatePlayerLabel() {
    const int player = battle.getCurrentPlayer();
    std::string text = fillNumber(tr("Player %d"), player + 1, 64);
    // A computer seat says how strong it plays.
    if (getPlayerState(player).isComputer) {
        text += " · " + aiLevelName(getPlayerState(player).aiLevel);
    }
    playerLabel->setString(text);
    // A computer may move just over 0.3 seconds into its turn, before the 0.5 second tint is done;
    // without this stop, two tints could fight over the colour.
    topBar->stopActionByTag(topBarTintTag);
    engine::Action* tint = engine::TintTo::create(0.5f, playerColor(battle.getCurrentPlayer()));
    tint->setTag(topBarTintTag);
    topBar->runAction(tint);
}

void BattleScene::markLastMove(const Position& position, int mover) {
    auto* view = dynamic_cast<GridView*>(grid->getView());
    if (view == nullptr) {
        return;
    }
    view->removeChildByTag(lastMoveTag);
    engine::Sprite* ring = engine::Sprite::create("hint.png");
    ring->setTag(lastMoveTag);
    ring->setScale(0.09f);
    ring->setColor(playerColor(mover));
    // The ring is a child of the board view, at 15 view units per position step: position (4, 6)
    // lands at (60, 90).
    ring->setPosition(15.0f * position.x, 15.0f * position.y);
    view->addChild(ring, 4);
}

void BattleScene::onSceneActivated() {
    Layer::onSceneActivated();
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
    addEventListener(keys);
    // Battles replayed from the end window share one streak; entering the screen again starts it
    // afresh.
    lossStreak = 0;
    ConfigManager::getSingletonPtr()->logScreen("BattleScene");
}

void BattleScene::onSceneDeactivated() {
    removeAllEventListeners();
    ConfigManager::getSingletonPtr()->setBannerAd(ConfigManager::NoBanner);
    Layer::onSceneDeactivated();
}

void BattleScene::onKeyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::Back) {
        SoundManager::getSingletonPtr()->play(SoundManager::clickSound);
        showMenuWindow();
    }
}

void BattleScene::menuButtonClicked(engine::Button*, engine::TouchPhase kind) {
    clickThenAct(kind, [this] { showMenuWindow(); });
}

void BattleScene::frameBoard() {
    float banner = ConfigManager::getSingletonPtr()->getBannerHeight();
    if (banner > 0) {
        banner += 30;
    }
    // The board gets the area between the banner and the top 80 units. On a screen 960 high, a
    // banner of 50 grows to 80 with its gap, leaving 800; with no banner the area starts at 0 and
    // is 880 high.
    camera.setVisibilityRect(
        engine::Rect(0, banner, visibleSize.width, visibleSize.height - 80 - banner));
    camera.centerAndZoomForRect(gridMin, gridMax);
}
