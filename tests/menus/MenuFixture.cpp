/*
 * Runs menu screens headless in tests, on singletons that are joined to the fixture's fakes for
 * the length of one test. A test may first edit the saved progress, then starts a scene and acts
 * on it with taps and keys, each followed by one frame. Drawn sprite frames are read back from a
 * recording renderer instead of being taken from the screen's own state.
 */
#include "MenuFixture.h"

#include "audio/SoundManager.h"
#include "engine/core/RecordingRenderer.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/widgets/Button.h"
#include "files/RegularFile.h"
#include "services/ConfigManager.h"
#include "services/FileStore.h"
#include "services/SaveFile.h"
#include "windows/Window.h"

void MenuFixture::SetUp() {
    ASSERT_FALSE(directory.path.empty());
    ConfigManager::setPlatform(platform());
    SoundManager* sounds = SoundManager::getSingletonPtr();
    sounds->setAudioEngine(&audio);
    sounds->soundEnabled = true;
}

void MenuFixture::TearDown() {
    engine::Director::getInstance().end();
    ConfigManager::destroy();
    // The SoundManager outlives the test while the audio recorder is a member of the fixture, so
    // its pointer must not stay behind.
    SoundManager::getSingletonPtr()->setAudioEngine(nullptr);
}

ConfigManager& MenuFixture::config() {
    return *ConfigManager::getSingletonPtr();
}

void MenuFixture::changeSavedProgress(const std::function<void(SaveData&)>& change) {
    // Saving first carries over what the test has already changed through config(), such as the
    // switched-off tutorial question, which dropping the manager below would lose.
    config().save();
    const std::string path = directory.file(SaveFile::fileName);
    SaveData data = newGameProgress(14, 10);
    data.gridLocked.assign(static_cast<std::size_t>(config().getBattleGridNbr()), true);
    SaveFile::decode(readRegularFile(path, SaveFile::largestFile).bytes, data);
    change(data);
    // A failed write leaves only this function: the manager is kept and the calling test goes on.
    ASSERT_TRUE(FileStore::replaceWhole(path, SaveFile::encode(data)));
    ConfigManager::destroy();
}

void MenuFixture::runScene(engine::Scene* scene) {
    engine::Director::getInstance().runWithScene(scene);
    driver.step();
}

engine::Vec2 MenuFixture::centreOf(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

void MenuFixture::tap(const engine::Node& node) {
    driver.tap(centreOf(node));
    driver.step();
}

engine::Button* MenuFixture::windowButton(const Window& window, int index) {
    for (engine::Node* child : window.getButtonRow()->getChildren()) {
        if (child->getTag() == index) {
            return dynamic_cast<engine::Button*>(child);
        }
    }
    return nullptr;
}

void MenuFixture::pressBack() {
    driver.pressKey(engine::KeyCode::Back);
    driver.step();
}

bool MenuFixture::drawsFrame(engine::Node& node, const std::string& frame) {
    const engine::SpriteFrame* wanted =
        engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    if (wanted == nullptr) {
        return false;
    }
    engine::RecordingRenderer renderer;
    renderer.beginFrame();
    node.visit(renderer, engine::Transform::identity(), engine::Color4B());
    renderer.endFrame();
    const engine::TextureArea area = wanted->getTextureArea();
    for (const auto& drawn : renderer.getDrawn()) {
        // Without vertices the mean below would divide by zero.
        if (drawn.texture != wanted->getTexture() || drawn.vertices.empty()) {
            continue;
        }
        // The middle of what the triangles take from the texture lies inside the frame.
        engine::Vec2 middle;
        // The mean of points within a rectangle stays within it, so a partly drawn frame still
        // counts. Corners at 0.2 and 0.4 on one axis, for instance, average to 0.3.
        for (const engine::Vertex& vertex : drawn.vertices) {
            middle = middle + vertex.texCoord;
        }
        middle = middle * (1.0f / static_cast<float>(drawn.vertices.size()));
        if (middle.x > area.left && middle.x < area.right && middle.y > area.top &&
            middle.y < area.bottom) {
            return true;
        }
    }
    return false;
}
