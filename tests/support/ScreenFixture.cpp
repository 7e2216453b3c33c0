/*
 * Prepares a running scene without a window for screen tests and takes it down again. Sprite
 * sheets are loaded once per suite, whereas the scene, the recorded audio and the configuration
 * are renewed for each test. Set-up installs the configuration platform and audio before the scene
 * runs, and tear-down ends the director before it removes them.
 */
#include "ScreenFixture.h"

#include "audio/MusicSoundManager.h"
#include "audio/SoundManager.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/nodes/Sprite.h"
#include "files/RegularFile.h"
#include "services/ConfigManager.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// Set-up and tear-down both call this and rely on getting the same path; the process id keeps test
// programs running in parallel apart.
std::string scratchDirectory() {
    const auto path =
        std::filesystem::temp_directory_path() / ("quillora-screens-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path.string();
}

} // namespace

engine::FrameImage captureRunningScreen(const std::string& fileName) {
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    engine::FrameImage image =
        engine::RenderDevice::getCurrent().captureFrame([running](engine::Renderer& renderer) {
            running->visit(renderer, engine::Transform::identity(), engine::Color4B());
        });
    EXPECT_TRUE(image.saveAsPng(fileName));
    return image;
}

std::vector<unsigned char> readGameCatalogue(const std::string& name) {
    // Accepts only names that begin with the catalogue folder, so no other resource is read from
    // disk by this route.
    if (name.rfind("data/locale/", 0) != 0) {
        return {};
    }
    return readRegularFile(std::string(QUILLORA_RESOURCES_DIR) + "/" + name, std::size_t{1} << 20)
        .bytes;
}

void loadScreenResources() {
    // The final 0 keeps a video driver that the environment has already chosen.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::FileUtils::getInstance().setSearchPaths({QUILLORA_RESOURCES_DIR});
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"medias/spritesheets/gui.plist", "medias/spritesheets/entities.plist",
                              "medias/spritesheets/background.plist"}) {
        // A fatal assertion only returns from this function, so sheets after a failed one are not
        // loaded.
        ASSERT_TRUE(frames.addSpriteFramesWithFile(sheet)) << sheet;
    }
}

void ScreenFixture::SetUpTestSuite() {
    loadScreenResources();
}

void ScreenFixture::SetUp() {
    ConfigPlatform platform;
    platform.writablePath = scratchDirectory();
    ConfigManager::setPlatform(platform);
    SoundManager::getSingletonPtr()->setAudioEngine(&audio);
    MusicSoundManager::getSingletonPtr()->step();
    scene = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene);
    driver.step();
}

void ScreenFixture::TearDown() {
    engine::Director::getInstance().end();
    ConfigManager::destroy();
    // The recorder is a member of the fixture, so the sound manager must let go of it before the
    // fixture is destroyed.
    SoundManager::getSingletonPtr()->setAudioEngine(nullptr);
    std::filesystem::remove_all(scratchDirectory());
}

bool ScreenFixture::shows(const engine::Node* node, const std::string& frame) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    const engine::SpriteFrame* wanted =
        engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    // Frames are compared by address, not by content. The null check keeps a sprite without a
    // frame from matching a name that is not loaded.
    return sprite != nullptr && wanted != nullptr && sprite->getSpriteFrame() == wanted;
}

std::vector<engine::Sprite*> ScreenFixture::spritesShowing(const engine::Node& node,
                                                           const std::string& frame) {
    std::vector<engine::Sprite*> found;
    // Looks at direct children only; sprites deeper in the tree are not found.
    for (engine::Node* child : node.getChildren()) {
        if (shows(child, frame)) {
            // The cast relies on shows having confirmed that the child is a Sprite.
            found.push_back(static_cast<engine::Sprite*>(child));
        }
    }
    return found;
}
