/*
 * Runs the engine-backed scheduler and screen capture over a live screen. Neither calls back until
 * the driver advances frames, so a test registers its callbacks, runs the driver and then looks at
 * what they recorded. The capture test also reads the written picture back through pixelOf, to
 * tell by colour what was drawn in it.
 */
#include "PlatformFixture.h"
#include "engine/media/nodes/ColorLayer.h"
#include "platform/EngineRepeatingScheduler.h"
#include "platform/EngineScreenCapture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

using AdaptersTest = PlatformFixture;

TEST_F(AdaptersTest, RepeatingCallsRunOverEveryScreenUntilUnscheduled) {
    EngineRepeatingScheduler scheduler;
    std::vector<float> calls;
    scheduler.scheduleRepeating("refresh", 10, [&](float dt) { calls.push_back(dt); });
    // The first call falls at 10 seconds, the scene is replaced at 15 and the run ends at 25, so
    // the second call, at 20, has to survive the change of scene.
    driver.runFor(15);
    engine::Director::getInstance().replaceScene(engine::Scene::create());
    driver.runFor(10);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NEAR(calls[1], 10, 0.02);

    // The same key replaces the schedule.
    int fast = 0;
    scheduler.scheduleRepeating("refresh", 1, [&](float) { ++fast; });
    driver.runFor(3);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(fast, 3);
    scheduler.unschedule("refresh");
    driver.runFor(3);
    EXPECT_EQ(fast, 3);
}

// The colour of the picture file's pixel, counted from its bottom-left corner.
std::optional<engine::Color4B> pixelOf(const std::string& path, int x, int yFromBottom) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return std::nullopt;
    }
    // RGBA32 lays the bytes out as red, green, blue, alpha on any machine, so p[0] to p[3] hold
    // whatever format the file had.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return std::nullopt;
    }
    // Surface rows run from the top down: in a picture 960 high, 20 from the bottom is row 939.
    // The point must lie inside the picture, as nothing here checks it.
    const int y = rgba->h - 1 - yFromBottom;
    // The pitch is the row's length in bytes and may include padding, so it is used instead of
    // four times the width.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    const std::uint8_t* p = row + 4 * x;
    const engine::Color4B color(p[0], p[1], p[2], p[3]);
    SDL_FreeSurface(rgba);
    return color;
}

TEST_F(AdaptersTest, TheScreenIsCapturedOnTheNextFrameWithoutTheOverlays) {
    scene->addChild(engine::ColorLayer::create(engine::Color4B(200, 0, 0, 255)));
    engine::RefPtr<engine::Node> banner(engine::ColorLayer::create({0, 0, 200, 255}, 640, 100));
    overlays.show(banner.get(), 1, false);
    driver.step();

    EngineScreenCapture capture(overlays);
    const std::string path = writablePath + "quillora.png";
    std::vector<bool> reports;
    capture.captureScreen(path, [&](bool written) { reports.push_back(written); });
    capture.captureScreen(writablePath + "missing/folder/shot.png",
                          [&](bool written) { reports.push_back(written); });
    EXPECT_TRUE(reports.empty()) << "the capture waits for the next frame";
    driver.step();
    // Both requests were served by one frame and reported in the order made; the folder that does
    // not exist gives false.
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));

    // This point lies within the banner's strip, 100 high along the bottom, so red here means that
    // the overlay was left out.
    const auto bottom = pixelOf(path, 320, 20);
    ASSERT_TRUE(bottom.has_value()) << "no picture at " << path;
    EXPECT_EQ(bottom->r, 200);
    EXPECT_EQ(bottom->b, 0) << "the banner is in the picture";
    EXPECT_TRUE(banner->getParent()->isVisible()) << "the banner shows again after the capture";
}

} // namespace
