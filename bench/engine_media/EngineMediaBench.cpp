// What drawing costs on the software renderer, which headless runs and screen captures use:
// laying a wrapped, shrunk label out, and drawing the gallery's full screen of 640 × 960.

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/gallery/GalleryPictures.h"
#include "engine/gallery/GalleryScene.h"
#include "engine/gallery/PixelFont.h"
#include "engine/media/RenderDevice.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/text/TextLayout.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

// The font is parsed and the style filled in before the loop, so only the layout is timed.
// DoNotOptimize keeps the unused result from being optimised away.
void layOutShrunkLabel(benchmark::State& state) {
    const auto font =
        engine::BitmapFont::parse(engine::gallery::makePixelFont("page.png").description);
    engine::TextStyle style;
    style.fontSize = 36;
    style.boxWidth = 400;
    style.boxHeight = 120;
    style.alignment = engine::TextAlignment::Center;
    style.verticalAlignment = engine::VerticalAlignment::Center;
    style.overflow = engine::TextOverflow::ShrinkToFit;
    const std::string text = "This is your first time playing in Battle mode! Would you like "
                             "to watch a short explanation?";
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::layOutText(*font, text, style));
    }
}
BENCHMARK(layOutShrunkLabel);

void drawGalleryFrame(benchmark::State& state) {
    // The process id keeps two runs at the same time out of each other's folder, which matters
    // because the folder is deleted at the end.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("engine-media-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    engine::gallery::writeGalleryAssets(folder.string());
    // The assets are written and their folder made the search path before the sprite frames and
    // the font are asked for by bare file name.
    engine::FileUtils::getInstance().setSearchPaths({folder.string()});
    engine::HeadlessDriver driver;
    engine::RenderDevice& device = engine::RenderDevice::getCurrent();
    device.setDesignArea(engine::Director::getInstance().getVisibleSize());
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("gallery.plist");
    auto* scene = engine::gallery::GalleryScene::create("gallery-font.fnt");
    engine::Director::getInstance().runWithScene(scene);
    driver.setRenderer(&device.getRenderer());
    // Two frames go by untimed, so that what the scene does in its first frames stays out of the
    // figures.
    driver.step(2);
    for (auto _ : state) {
        driver.step();
    }
    // kIsRate divides the count by the measured time: 120 frames in 2 seconds show as 60.
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The library may call this function several times while it settles on an iteration count;
    // each call writes the folder anew and removes it here.
    std::filesystem::remove_all(folder);
}
BENCHMARK(drawGalleryFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
