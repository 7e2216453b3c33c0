/*
 * Runs one puzzle level on screen, from loading its pack record to passing on the verdict. The
 * loaded Puzzle keeps the original board and its solution, while play happens on a clone that each
 * replay replaces. Taps go through applyTapAt to PuzzleRound, which decides whether they count;
 * every frame update advances the board, has the round judge it and frames it with the camera.
 * When a level cannot be read there is no grid, and the code that works on the board checks for
 * that. init must have built the bar before startPuzzle runs, since starting a level writes to its
 * labels.
 */
#include "scenes/PuzzleScene.h"

#include "audio/MusicSoundManager.h"
#include "audio/SoundManager.h"
#include "common/Translation.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/Scene.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "input/TapGestureRecognizer.h"
#include "model/Grid.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SolverState.h"
#include "scenes/BackgroundLayer.h"
#include "scenes/MenuEntries.h"
#include "scenes/MenuHeader.h"
#include "scenes/MenuScreen.h"
#include "services/ConfigManager.h"
#include "views/GridView.h"
#include "windows/PuzzleLostWindow.h"
#include "windows/RewardFlight.h"
#include "windows/WindowBackground.h"

#include <cstdio>

namespace {

constexpr engine::Color3B bombColor{67, 0, 110};
constexpr engine::Color3B playColor{0, 0, 30};

// Names the level for the event log with the raw numbers, both counted from zero. The bar counts
// differently: pack 2, level 4 is logged as "Pack 2 - Level 4" but shown as level 205.
std::string levelName(int pack, int level) {
    char text[64];
    std::snprintf(text, sizeof text, "Pack %d - Level %d", pack, level);
    return text;
}

} // namespace

engine::Scene* PuzzleScene::createScene(int pack, int level) {
    engine::Scene* scene = engine::Scene::create();
    PuzzleScene* layer = create();
    scene->addChild(layer);
    layer->startPuzzle(pack, level);
    return scene;
}

PuzzleScene* PuzzleScene::create() {
    return engine::create<PuzzleScene>();
}

// Sets up everything that outlasts a single level. The visible size is stored first because
// buildTopBar places the bar by it.
bool PuzzleScene::init() {
    if (!Layer::init()) {
        return false;
    }
    visibleSize = engine::Director::getInstance().getVisibleSize();
    background = placeOnScreen(*this);

    TapGestureRecognizer* taps = TapGestureRecognizer::create(0, 1, 0.5f);
    taps->setCallback([this](TapGestureRecognizer* recognizer) { onTap(recognizer); });
    addChild(taps, 99);

    buildTopBar();

    windowBackground = WindowBackground::create();
    addChild(windowBackground, 9999);
    scheduleUpdate();
    return true;
}

// The bar's node sits on the top edge of the screen, so its children use negative heights to hang
// below it.
void PuzzleScene::buildTopBar() {
    topBar = engine::Node::create();
    topBar->setPosition(0, visibleSize.height);
    addChild(topBar, 100);

    // The bar's picture hangs from its pivot, which the sheet puts at the bar's origin.
    topBar->addChild(engine::Sprite::create("menu_bar.png"), 1);

    engine::Button* menuButton = createRoundButton(36);
    menuButton->addTouchEventListener([this](engine::Button* sender, engine::TouchPhase kind) {
        menuButtonClicked(sender, kind);
    });
    centreOn(*menuButton, engine::Sprite::create("icon_menu.png"));
    topBar->addChild(menuButton, 1);

    hintButton = createRoundButton(604);
    hintButton->addTouchEventListener([this](engine::Button* sender, engine::TouchPhase kind) {
        hintButtonClicked(sender, kind);
    });
    engine::Sprite* zorb = engine::Sprite::create("icon_zorb.png");
    centreOn(*hintButton, zorb);
    // Swells to 1.1 and back in a two-second loop, in step with the glow below, which fades in and
    // out over the same time.
    zorb->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(1, 1.1f), engine::ScaleTo::create(1, 1)})));
    engine::Sprite* glow = engine::Sprite::create("icon_button_pushed.png");
    centreOn(*hintButton, glow);
    glow->setLocalZOrder(1);
    // Starts invisible so that the first fade-in does not begin with a flash.
    glow->setOpacity(0);
    glow->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(1), engine::FadeOut::create(1)})));
    topBar->addChild(hintButton, 1);

    restartButton = createRoundButton(532);
    restartButton->addTouchEventListener([this](engine::Button* sender, engine::TouchPhase kind) {
        restartButtonClicked(sender, kind);
    });
    engine::Sprite* replay = engine::Sprite::create("icon_replay.png");
    replay->setScale(0.55f);
    centreOn(*restartButton, replay);
    topBar->addChild(restartButton, 1);

    // Labels are placed by their centre: 478 wide around 330 covers 91 to 569, and the touches
    // label, 509 wide around 320.5, covers 66 to 575. Widening one means checking its neighbours.
    levelLabel = createBarLabel(478, {330, -35}, engine::TextAlignment::Left);
    topBar->addChild(levelLabel, 2);
    touchesLabel = createBarLabel(509, {320.5f, -107}, engine::TextAlignment::Center);
    topBar->addChild(touchesLabel, 2);
    // Right of the touches label's box, which ends at 575.
    balanceLabel = createBarLabel(60, {605, -107}, engine::TextAlignment::Right);
    topBar->addChild(balanceLabel, 2);
}

// Defined here because the header only declares Grid and Puzzle, and the unique_ptr members need
// the full types to delete them.
PuzzleScene::~PuzzleScene() = default;

GridView* PuzzleScene::getGridView() const {
    return grid != nullptr ? dynamic_cast<GridView*>(grid->getView()) : nullptr;
}

// Zero when the level has no recorded solution, as after a failed load.
int PuzzleScene::getSolutionLength() const {
    const SolverState* solution = puzzle != nullptr ? puzzle->getSolution() : nullptr;
    return solution != nullptr ? solution->getDepth() : 0;
}

// The order matters: the puzzle must be loaded before replayPuzzle, which clones its board and
// takes the number of touches from its solution.
void PuzzleScene::startPuzzle(int newPack, int newLevel) {
    round.newLevel();
    hintButton->setVisible(true);
    pack = newPack;
    level = newLevel;
    createPuzzle(pack, level);
    updateLevelLabel();
    replayPuzzle();
    ConfigManager::getSingletonPtr()->logEvent("Puzzle", "Start", levelName(pack, level), 0);
}

// Loads one level from its pack's file, so pack 7 is read from data/puzzles/007.pack. The board is
// checked for null before it is asked whether it is solved.
void PuzzleScene::createPuzzle(int newPack, int newLevel) {
    puzzle = std::make_unique<Puzzle>();
    char name[32];
    std::snprintf(name, sizeof name, "data/puzzles/%03d.pack", newPack);
    // A board with nothing to burst (a damaged record reads as an empty board) would count as
    // won at once: such a level is as unreadable as one that is missing.
    const bool playable = puzzle->loadFromPack(name, newLevel) && puzzle->getGrid() != nullptr &&
                          !puzzle->getGrid()->isSolved();
    if (!playable) {
        // A new Puzzle discards whatever the failed load left behind, such as a board that is
        // already solved.
        puzzle = std::make_unique<Puzzle>();
    }
}

// Levels count from zero, so in a pack of 100 the level after 99 would be 100, which moves on to
// level 0 of the next pack. After the last pack, pack and level stay as they were.
void PuzzleScene::nextPuzzle() {
    int nextPack = pack;
    int nextLevel = level + 1;
    ConfigManager& config = *ConfigManager::getSingletonPtr();
    if (nextLevel >= config.getPuzzleCount(nextPack)) {
        nextLevel = 0;
        nextPack += 1;
        if (nextPack >= config.getPuzzlePackNbr()) {
            engine::Director::getInstance().popToRootScene();
            return;
        }
    }
    startPuzzle(nextPack, nextLevel);
}

void PuzzleScene::replayPuzzle() {
    // The old board takes its view off the screen as it goes.
    grid.reset();
    // A level that could not be read has no board to play: nothing is judged.
    const Grid* board = puzzle != nullptr ? puzzle->getGrid() : nullptr;
    if (board != nullptr) {
        // Play changes the board, so it works on a clone and the puzzle's own board stays ready
        // for the next replay.
        grid = board->clone();
        setGrid(grid.get());
    } else {
        // Without a new board, setGrid does not run to replace the camera's layer, which would
        // still be the view of the board just destroyed.
        camera.setLayer(nullptr);
    }
    resetPuzzle();
}

// The view has to be created before it can be fetched. The board's extent is stored as floats
// here, once per board, for frameBoard to use every frame.
void PuzzleScene::setGrid(Grid* board) {
    board->createView();
    auto* view = dynamic_cast<GridView*>(board->getView());
    camera.setLayer(view);
    if (view != nullptr) {
        view->showGridDots(false);
        addChild(view, 0);
    }
    const Position& min = board->getWorldMin();
    const Position& max = board->getWorldMax();
    gridMin = {static_cast<float>(min.x), static_cast<float>(min.y)};
    gridMax = {static_cast<float>(max.x), static_cast<float>(max.y)};
}

// The round is reset first because the label reads the touches from it.
void PuzzleScene::resetPuzzle() {
    round.replay(getSolutionLength());
    updateTouchesLabel();
    // The fresh board carries no marks, so hints already given are marked again: after two hints,
    // steps 0 and 1.
    for (int step = 0; step < round.getHintsShown(); ++step) {
        showHint(step);
    }
    showBanner();
}

void PuzzleScene::updateTouchesLabel() {
    if (round.isBombMode()) {
        touchesLabel->setString(tr("Touch a spot to place the bomb"));
        return;
    }
    // The count is used twice: once to pick the singular or plural wording, once to fill in the
    // number.
    const int touches = round.getTouchesLeft();
    char text[64];
    std::snprintf(
        text, sizeof text,
        trCount("%d touch left", "%d touches left", static_cast<unsigned long>(touches)).c_str(),
        touches);
    touchesLabel->setString(text);
}

// The stored balance already includes a win's reward, so coins still flying are subtracted and the
// figure climbs as they land: 60 stored with 5 in flight shows 55.
void PuzzleScene::updateBalanceLabel(float dt) {
    rewardFlightTime += dt;
    const int shown = ConfigManager::getSingletonPtr()->getHintsNbr() -
                      rewardCoinsInFlight(rewardCoins, rewardFlightTime);
    char text[32];
    std::snprintf(text, sizeof text, "%d@", shown);
    // Runs every frame, so the label is only touched when its text changes.
    if (balanceLabel->getString() != text) {
        balanceLabel->setString(text);
    }
}

void PuzzleScene::updateLevelLabel() {
    char text[64];
    // Numbers the levels across packs, 100 to a pack: pack 2, level 4 gives 205. A pack with more
    // than 100 levels would run into the numbers of the next.
    std::snprintf(text, sizeof text, tr("Level %d").c_str(), 100 * pack + level + 1);
    levelLabel->setString(text);
}

void PuzzleScene::showBanner() {
    ConfigManager::getSingletonPtr()->setBannerAd(ConfigManager::PuzzleBanner);
}

void PuzzleScene::menuButtonClicked(engine::Button*, engine::TouchPhase kind) {
    clickThenAct(kind, [] { engine::Director::getInstance().popScene(); });
}

void PuzzleScene::restartButtonClicked(engine::Button*, engine::TouchPhase kind) {
    clickThenAct(kind, [this] {
        // Starting again must not be a way round the attempts that decide the rank.
        if (!round.isLevelOver() && round.getTouchesLeft() < getSolutionLength()) {
            ConfigManager::getSingletonPtr()->finishedPuzzle(pack, level, false);
        }
        replayPuzzle();
    });
}

// A new key listener is made on each activation; onSceneDeactivated removes it, so they do not
// pile up and the key is ignored while another scene is in front.
void PuzzleScene::onSceneActivated() {
    Layer::onSceneActivated();
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
    addEventListener(keys);
    ConfigManager::getSingletonPtr()->logScreen("PuzzleScene");
}

void PuzzleScene::onSceneDeactivated() {
    removeAllEventListeners();
    ConfigManager::getSingletonPtr()->setBannerAd(ConfigManager::NoBanner);
    Layer::onSceneDeactivated();
}

void PuzzleScene::onKeyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::Back) {
        SoundManager::getSingletonPtr()->play(SoundManager::clickSound);
        engine::Director::getInstance().popScene();
    }
}

// The board moves first, so the verdict concerns its state in this frame. The balance and
// background are updated even when there is no board.
void PuzzleScene::update(float dt) {
    Layer::update(dt);
    MusicSoundManager::getSingletonPtr()->step();
    if (grid != nullptr) {
        grid->step();
        switch (round.judge(*grid, dt)) {
        case PuzzleRound::Verdict::Solved:
            onGridSolved();
            break;
        case PuzzleRound::Verdict::Failed:
            onGridFailed();
            break;
        case PuzzleRound::Verdict::None:
            break;
        }
        frameBoard();
    }
    updateBalanceLabel(dt);
    background->changeColor(round.isBombMode() ? bombColor : playColor, 1);
}

// Fits the board between the bar and the banner. On a height of 960, a banner of 50 gives a bottom
// of 80 and leaves 725; without one the 30-unit gap is dropped too and 805 remain. Repeated every
// frame, it follows a banner that appears or goes.
void PuzzleScene::frameBoard() {
    float bottom = ConfigManager::getSingletonPtr()->getBannerHeight();
    if (bottom > 0) {
        bottom += 30;
    }
    camera.setVisibilityRect(
        engine::Rect(0, bottom, visibleSize.width, visibleSize.height - 155 - bottom));
    camera.centerAndZoomForRect(gridMin, gridMax);
}

void PuzzleScene::onTap(TapGestureRecognizer* recognizer) {
    // A view exists only if there is a grid, so this check also covers the use of grid below.
    GridView* view = getGridView();
    if (recognizer->getState() != GestureState::Recognized || view == nullptr) {
        return;
    }
    // The camera moves and scales the view, so the screen point is converted to the view's own
    // space before a cell is looked up.
    const engine::Vec2 point = view->convertToNodeSpace(recognizer->getLocation());
    const Position world{static_cast<int>(point.x), static_cast<int>(point.y)};
    applyTapAt(grid->pickGridAtWorldPos(world));
}

// Checks for a board itself because it can be called without going through onTap. The label is
// refreshed for both kinds of accepted tap, but only a spent touch makes the click sound here.
bool PuzzleScene::applyTapAt(const Position& position) {
    if (grid == nullptr) {
        return false;
    }
    switch (round.tap(*grid, position)) {
    case PuzzleRound::Tap::Refused:
        return false;
    case PuzzleRound::Tap::BombPlaced:
        updateTouchesLabel();
        return true;
    case PuzzleRound::Tap::Touched:
        updateTouchesLabel();
        SoundManager::getSingletonPtr()->play(SoundManager::clickSound);
        return true;
    }
    return false;
}
