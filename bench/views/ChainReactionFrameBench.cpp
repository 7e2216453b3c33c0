// What the board views cost a play screen per frame: a 7 × 9 puzzle board (63 cells) goes
// through one long chain reaction, frame by frame, without views, with views, and with views
// drawn. Frames per second are reported as items per second, so the three read as ratios.

#include "audio/MusicSoundManager.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/RecordingRenderer.h"
#include "engine/core/Scene.h"
#include "engine/media/SpriteFrameCache.h"
#include "model/Grid.h"
#include "model/NormalAtom.h"
#include "views/BoardViewFactory.h"
#include "views/GridView.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

enum class Views { None, Shown, Drawn };

void loadPictures() {
    static const bool loaded = [] {
        engine::FileUtils::getInstance().setSearchPaths({QUILLORA_RESOURCES_DIR});
        return engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
            "medias/spritesheets/entities.plist");
    }();
    benchmark::DoNotOptimize(loaded);
}

// Every cell a normal one with one or two lives, so that one touch sweeps the board.
std::unique_ptr<Grid> sweepableBoard() {
    auto grid = std::make_unique<Grid>();
    grid->createWithSize({7, 9});
    std::mt19937 random(7);
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 9; ++y) {
            auto* atom =
                static_cast<NormalAtom*>(grid->createAtomAtGridPos(AtomType::Normal, {x, y}));
            atom->setLife(static_cast<int>(random() % 2) + 1);
        }
    }
    return grid;
}

void chainReaction(benchmark::State& state, Views views) {
    loadPictures();
    engine::HeadlessDriver driver;
    engine::RecordingRenderer renderer;
    if (views == Views::Drawn) {
        driver.setRenderer(&renderer);
    }
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene);
    driver.step();
    if (views != Views::None) {
        installBoardViewFactory();
    }
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Grid> grid = sweepableBoard();
        grid->createView();
        if (auto* view = dynamic_cast<GridView*>(grid->getView())) {
            scene->addChild(view);
        }
        driver.step();
        static_cast<NormalAtom*>(grid->getAtomAtGridPos({3, 4}))->setLife(1);
        grid->getAtomAtGridPos({3, 4})->tap();
        state.ResumeTiming();

        do {
            MusicSoundManager::getSingletonPtr()->step();
            grid->step();
            driver.step();
            ++frames;
        } while (!grid->isFinished());

        state.PauseTiming();
        grid.reset();
        driver.runFor(1.1f); // the last burst effects go
        state.ResumeTiming();
    }
    setViewFactory(nullptr);
    state.SetItemsProcessed(frames);
    state.counters["frames_per_reaction"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

void BM_ChainFrameWithoutViews(benchmark::State& state) {
    chainReaction(state, Views::None);
}
void BM_ChainFrameWithViews(benchmark::State& state) {
    chainReaction(state, Views::Shown);
}
void BM_ChainFrameWithViewsDrawn(benchmark::State& state) {
    chainReaction(state, Views::Drawn);
}

BENCHMARK(BM_ChainFrameWithoutViews)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChainFrameWithViews)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChainFrameWithViewsDrawn)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
