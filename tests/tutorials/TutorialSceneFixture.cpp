/*
 * Prepares what the tutorial tests share and drives a tutorial screen for them. FirstPack builds a
 * one-level pack in memory, and SetUp installs it with the service layers and the board views
 * before a test creates a screen. After open has pushed the screen, runScriptTo is the loop that
 * moves its script forward, and runScriptKeepingCellsInView adds a check of the text boxes on top
 * of it. The remaining helpers look things up on the running layer, in the recorded calls or in a
 * captured picture.
 */
#include "TutorialSceneFixture.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "model/ViewInterfaces.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SolverState.h"
#include "scenes/TutorialActionList.h"
#include "views/BoardViewFactory.h"

#include <sstream>

FirstPack::FirstPack() {
    auto* grid = new Grid();
    grid->createWithSize({1, 1});
    // The cast relies on the type asked for in the same call. With life 1, the single tap of the
    // solution below clears the level.
    static_cast<NormalAtom*>(grid->createAtomAtGridPos(AtomType::Normal, {0, 0}))->setLife(1);
    auto* solution = new SolverState(nullptr);
    solution->addTap({0, 0});
    Puzzle level;
    level.set(grid, solution);
    std::stringstream record;
    // Puzzle writes its own record, so the pack follows that format without repeating it here. The
    // header before it is 1 + 4 = 5 bytes, built with explicit lengths because a string made from
    // a plain literal would end at its first zero byte.
    level.write(record);
    // Version 0, a count of one level, its record.
    files["data/puzzles/000.pack"] =
        std::string(1, '\0') + std::string("\x01\0\0\0", 4) + record.str();
}

// A name held in memory is answered from there, and any other name goes to the game's catalogues.
// The size argument is ignored.
std::vector<unsigned char> FirstPack::readWhole(const std::string& name, std::size_t) const {
    const auto found = files.find(name);
    if (found == files.end()) {
        return readGameCatalogue(name);
    }
    return {found->second.begin(), found->second.end()};
}

void TutorialSceneTest::SetUp() {
    ScreenFixture::SetUp();
    // Drops any instance left from before, so that the next one is built on the platform set
    // below.
    ConfigManager::destroy();
    ConfigManager::setPlatform(platform());
    // The pack is a member of this fixture and is lent by address, which is why TearDown has to
    // withdraw it.
    setResourceFiles(&pack);
    installBoardViewFactory();
}

void TutorialSceneTest::TearDown() {
    // The base fixture is taken down first, while the view factory and the files are still in
    // place.
    ScreenFixture::TearDown();
    setViewFactory(nullptr);
    setResourceFiles(nullptr);
}

void TutorialSceneTest::open(engine::Scene* screen) {
    openedScreen = screen;
    engine::Director::getInstance().pushScene(screen);
    // This frame makes the pushed screen the running one, and a tutorial script already takes its
    // first step in it.
    driver.step();
}

bool TutorialSceneTest::stillRunning() const {
    return engine::Director::getInstance().getRunningScene() == openedScreen;
}

void TutorialSceneTest::runScriptTo(const TutorialActionList& script, std::size_t stepsLeft,
                                    int limit, const std::function<void(int frame)>& eachFrame) {
    // The check also runs after the frame that reaches the target. If the target is already
    // reached, no frame runs.
    for (int frame = 0; frame < limit && script.getStepCount() > stepsLeft; ++frame) {
        driver.step();
        if (eachFrame) {
            eachFrame(frame);
        }
    }
    // Fails when the limit ran out first, and also when the script was already past the target on
    // entry.
    ASSERT_EQ(script.getStepCount(), stepsLeft);
}

engine::Node* TutorialSceneTest::runningLayer() const {
    const engine::Scene* running = engine::Director::getInstance().getRunningScene();
    // Gives null both when no scene is running and when the running one has no children.
    return running != nullptr && !running->getChildren().empty() ? running->getChildren().front()
                                                                 : nullptr;
}

std::vector<std::string> TutorialSceneTest::adCallsFor(const std::string& placement) const {
    std::vector<std::string> found;
    for (const std::string& call : ads.calls) {
        if (call.find(placement) != std::string::npos) {
            found.push_back(call);
        }
    }
    return found;
}

engine::FrameImage TutorialSceneTest::capture(const std::string& fileName) const {
    return captureRunningScreen(fileName);
}

std::string TutorialSceneTest::textBoxLabelOn(const engine::Node& layer) {
    const engine::NineSliceSprite* box = textBoxOn(layer);
    const auto* label = box != nullptr && !box->getChildren().empty()
                            ? dynamic_cast<const engine::Label*>(box->getChildren().front())
                            : nullptr;
    return label != nullptr ? label->getString() : std::string();
}

int TutorialSceneTest::runScriptKeepingCellsInView(const TutorialActionList& script,
                                                   const Grid& board, std::size_t stepsLeft,
                                                   int limit) {
    const auto* view = dynamic_cast<const engine::Node*>(board.getView());
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    // The lambda tests for null again before it uses the view.
    EXPECT_NE(view, nullptr);
    // The layer is looked up once, so the scene must stay the running one until the target is
    // reached.
    const engine::Node* layer = runningLayer();
    const engine::NineSliceSprite* seen = nullptr;
    int boxes = 0;
    runScriptTo(script, stepsLeft, limit, [&](int frame) {
        // A new box may take the place in memory of the one before, gone a frame earlier.
        const engine::NineSliceSprite* box = textBoxOn(*layer);
        // A frame without a box resets what was seen. The sequence none, A, A, none, A therefore
        // counts two boxes, even if both A have the same address.
        const bool appeared = box != nullptr && box != seen;
        seen = box;
        if (!appeared || view == nullptr) {
            return;
        }
        ++boxes;
        const engine::Rect area = box->getBoundingBox();
        for (int x = 0; x < board.getSize().x; ++x) {
            for (int y = 0; y < board.getSize().y; ++y) {
                const engine::Vec2 centre = view->convertToWorldSpace({15.0f * x, 15.0f * y});
                // Only the centre of the cell counts, and a centre exactly on the edge is not
                // covered, so a box may overlap the rim of a cell.
                const bool covered = centre.x > area.getMinX() && centre.x < area.getMaxX() &&
                                     centre.y > area.getMinY() && centre.y < area.getMaxY();
                // Empty places may be covered.
                EXPECT_FALSE(covered && board.getAtomAtGridPos({x, y}) != nullptr)
                    << "the text box of frame " << frame << " covers the cell " << x << ", " << y;
            }
        }
    });
    return boxes;
}

int TutorialSceneTest::countPixels(const engine::FrameImage& image, const engine::Rect& area,
                                   const std::function<bool(engine::Color4B)>& passes) {
    int count = 0;
    // The edges are cut to whole pixels and the upper one is left out: from 10.6 to 13.2 the
    // columns 10, 11 and 12 are read. The area has to lie inside the picture.
    for (int x = static_cast<int>(area.getMinX()); x < static_cast<int>(area.getMaxX()); ++x) {
        for (int y = static_cast<int>(area.getMinY()); y < static_cast<int>(area.getMaxY()); ++y) {
            // The picture's rows run from the top down while y runs up: with a height of 960, y =
            // 0 reads row 959.
            count += passes(image.at(x, image.height - 1 - y)) ? 1 : 0;
        }
    }
    return count;
}

// Looks only at direct children and returns the first match.
engine::NineSliceSprite* TutorialSceneTest::textBoxOn(const engine::Node& layer) {
    for (engine::Node* child : layer.getChildren()) {
        if (auto* box = dynamic_cast<engine::NineSliceSprite*>(child)) {
            return box;
        }
    }
    return nullptr;
}
