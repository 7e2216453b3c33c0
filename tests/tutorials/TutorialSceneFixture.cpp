#include "TutorialSceneFixture.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "puzzle/Puzzle.h"
#include "puzzle/SolverState.h"
#include "scenes/TutorialActionList.h"
#include "views/BoardViewFactory.h"

#include <sstream>

FirstPack::FirstPack() {
    auto* grid = new Grid();
    grid->createWithSize({1, 1});
    static_cast<NormalAtom*>(grid->createAtomAtGridPos(AtomType::Normal, {0, 0}))->setLife(1);
    auto* solution = new SolverState(nullptr);
    solution->addTap({0, 0});
    Puzzle level;
    level.set(grid, solution);
    std::stringstream record;
    level.write(record);
    // Version 0, a count of one level, its record.
    files["data/puzzles/000.pack"] =
        std::string(1, '\0') + std::string("\x01\0\0\0", 4) + record.str();
}

std::vector<unsigned char> FirstPack::readWhole(const std::string& name) const {
    const auto found = files.find(name);
    if (found == files.end()) {
        return {};
    }
    return {found->second.begin(), found->second.end()};
}

void TutorialSceneTest::SetUp() {
    ScreenFixture::SetUp();
    ConfigManager::destroy();
    ConfigManager::setPlatform(platform());
    setResourceFiles(&pack);
    installBoardViewFactory();
}

void TutorialSceneTest::TearDown() {
    ScreenFixture::TearDown();
    setViewFactory(nullptr);
    setResourceFiles(nullptr);
}

void TutorialSceneTest::open(engine::Scene* screen) {
    openedScreen = screen;
    engine::Director::getInstance().pushScene(screen);
    driver.step();
}

bool TutorialSceneTest::stillRunning() const {
    return engine::Director::getInstance().getRunningScene() == openedScreen;
}

void TutorialSceneTest::runScriptTo(const TutorialActionList& script, std::size_t stepsLeft,
                                    int limit, const std::function<void(int frame)>& eachFrame) {
    for (int frame = 0; frame < limit && script.getStepCount() > stepsLeft; ++frame) {
        driver.step();
        if (eachFrame) {
            eachFrame(frame);
        }
    }
    ASSERT_EQ(script.getStepCount(), stepsLeft);
}

engine::Node* TutorialSceneTest::runningLayer() const {
    const engine::Scene* running = engine::Director::getInstance().getRunningScene();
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
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    engine::FrameImage image =
        engine::RenderDevice::getCurrent().captureFrame([running](engine::Renderer& renderer) {
            running->visit(renderer, engine::Transform::identity(), engine::Color4B());
        });
    EXPECT_TRUE(image.saveAsPng(fileName));
    return image;
}

int TutorialSceneTest::countPixels(const engine::FrameImage& image, const engine::Rect& area,
                                   const std::function<bool(engine::Color4B)>& passes) {
    int count = 0;
    for (int x = static_cast<int>(area.getMinX()); x < static_cast<int>(area.getMaxX()); ++x) {
        for (int y = static_cast<int>(area.getMinY()); y < static_cast<int>(area.getMaxY()); ++y) {
            count += passes(image.at(x, image.height - 1 - y)) ? 1 : 0;
        }
    }
    return count;
}

engine::NineSliceSprite* TutorialSceneTest::textBoxOn(const engine::Node& layer) {
    for (engine::Node* child : layer.getChildren()) {
        if (auto* box = dynamic_cast<engine::NineSliceSprite*>(child)) {
            return box;
        }
    }
    return nullptr;
}
