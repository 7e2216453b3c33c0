/*
 * Puts a battle on screen for the tests and drives it by touch. SetUp prepares configuration and
 * views, then open or openSketch pushes a battle and stores it in the battle member, which
 * screenPointOf, settle and tapCell depend on, so one of the two must be called before them. Time
 * passes only as the driver runs frames, and results are read from the recorded analytics and
 * audio.
 */
#include "BattleFixture.h"

#include "BoardSketch.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/media/widgets/Button.h"
#include "model/Grid.h"
#include "model/ViewInterfaces.h"
#include "views/BoardViewFactory.h"
#include "views/GridView.h"
#include "windows/Window.h"

#include <algorithm>

SketchedBattle* SketchedBattle::create(std::vector<std::string> rows) {
    auto* battle = new SketchedBattle();
    // The rows go in before init, so a createGrid call during init finds them. If init fails, the
    // object is not yet in the autorelease pool and has to be deleted by hand.
    battle->rows = std::move(rows);
    if (!battle->init()) {
        delete battle;
        return nullptr;
    }
    battle->autorelease();
    return battle;
}

void SketchedBattle::createGrid() {
    // Dropping the old board first means it is gone before its successor is built; the assignment
    // alone would build the new one while the old still lived. The rows are kept, so every later
    // battle starts from the same sketch until setRows changes it.
    grid.reset();
    grid = sketchBoard(rows);
}

void BattleFixture::SetUp() {
    ScreenFixture::SetUp();
    // A configuration left by an earlier test would keep its old state. It is destroyed before the
    // platform is set, and the seat call below then creates a new one on the fakes.
    ConfigManager::destroy();
    ConfigManager::setPlatform(platform());
    installBoardViewFactory();
    // Two people, unless a test seats others.
    seat(1, ConfigManager::Human);
}

void BattleFixture::TearDown() {
    setViewFactory(nullptr);
    ScreenFixture::TearDown();
}

void BattleFixture::seat(int index, ConfigManager::PlayerType type, AI::AILevel level) {
    config().setPlayerType(index, type);
    config().setAILevel(index, level);
}

BattleScene* BattleFixture::open(BattleScene* made) {
    engine::Scene* screen = nullptr;
    if (made == nullptr) {
        screen = BattleScene::createScene();
        made = dynamic_cast<BattleScene*>(screen->getChildren().front());
    } else {
        screen = engine::Scene::create();
        screen->addChild(made);
    }
    battle = made;
    engine::Director::getInstance().pushScene(screen);
    driver.step();
    return battle;
}

SketchedBattle* BattleFixture::openSketch(std::vector<std::string> rows) {
    auto* sketched = SketchedBattle::create(std::move(rows));
    open(sketched);
    return sketched;
}

engine::Vec2 BattleFixture::screenPointOf(const Position& cell) const {
    const auto* view = dynamic_cast<GridView*>(battle->getGrid()->getView());
    // Cells lie 15 units apart in the view's own coordinates, with cell (0, 0) at the origin: cell
    // (2, 1) is at (30, 15) before conversion to the screen.
    return view->convertToWorldSpace(
        engine::Vec2(static_cast<float>(15 * cell.x), static_cast<float>(15 * cell.y)));
}

bool BattleFixture::settle() {
    return runUntil([this] { return battle->getTurnPhase() != BattleScene::ChainRunning; });
}

bool BattleFixture::runUntil(const std::function<bool()>& condition) {
    for (float waited = 0; waited < 10; waited += driver.getFrameTime()) {
        // A frame runs before the first check, so a touch made just before the call can take
        // effect, and a condition that already holds still costs one frame. The limit counts frame
        // time, not real time.
        driver.step();
        if (condition()) {
            return true;
        }
    }
    return false;
}

namespace {

engine::Button* findButton(engine::Node& node, int tag) {
    for (engine::Node* child : node.getChildren()) {
        auto* button = dynamic_cast<engine::Button*>(child);
        // A hidden button with the right tag is passed over, but its children are still searched.
        // The search goes depth first and returns the first match.
        if (button != nullptr && button->isVisible() && button->getTag() == tag) {
            return button;
        }
        if (engine::Button* inner = findButton(*child, tag)) {
            return inner;
        }
    }
    return nullptr;
}

} // namespace

void BattleFixture::press(Window& window, int tag) {
    engine::Button* button = findButton(window, tag);
    // A failed assertion leaves this function only; the calling test carries on without the touch.
    ASSERT_NE(button, nullptr) << "button " << tag;
    press(*button);
}

void BattleFixture::press(engine::Button& button) {
    const engine::Size& size = button.getContentSize();
    driver.tap(button.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}

std::string BattleFixture::lastEvent() const {
    for (auto it = analytics.dispatched.rbegin(); it != analytics.dispatched.rend(); ++it) {
        // Searching backwards from the newest entry, this accepts strings that begin with "event
        // ", so other kinds of records are skipped.
        if (it->rfind("event ", 0) == 0) {
            return *it;
        }
    }
    return "";
}

int BattleFixture::countOf(const std::string& sound) const {
    return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), sound));
}
