/*
 * Gives the platform tests a listening screen inside the running scene and a temporary folder of
 * their own, and deletes the folder afterwards. A fixture built on this one has to call its SetUp
 * first, since neither the screen nor writablePath is ready before that.
 */
#include "PlatformFixture.h"

#include "engine/core/EventListener.h"
#include "engine/media/widgets/Button.h"
#include "windows/Window.h"

#include <filesystem>
#include <unistd.h>

ListeningLayer* ListeningLayer::create() {
    return engine::create<ListeningLayer>();
}

bool ListeningLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    auto* touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](const engine::Touch&) {
        heard.push_back("touch");
        return true;
    };
    addEventListener(touches);
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode) { heard.push_back("back"); };
    addEventListener(keys);
    return true;
}

void PlatformFixture::SetUp() {
    ScreenFixture::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process id keep tests running side by side out of each other's
    // folders. Anything left under the same name is cleared before use.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("quillora-platform-" + std::string(test->name()) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The closing slash matters, because tests append file names directly, as in writablePath +
    // "quillora.png".
    writablePath = folder.string() + "/";
    screen = ListeningLayer::create();
    scene->addChild(screen);
}

void PlatformFixture::TearDown() {
    ScreenFixture::TearDown();
    std::filesystem::remove_all(writablePath);
}

void PlatformFixture::tap(const engine::Button* button) {
    ASSERT_NE(button, nullptr);
    const engine::Size size = button->getContentSize();
    // The middle is worked out in the button's own coordinates, (50, 20) for one of 100 by 40, and
    // then converted to the world coordinates that the driver taps.
    driver.tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
}

engine::Button* PlatformFixture::windowButton(const Window& window, int index) {
    const auto& buttons = window.getButtonRow()->getChildren();
    // An index outside the row, or a child that is not a button, gives null, which tap turns into
    // a test failure.
    return index >= 0 && static_cast<std::size_t>(index) < buttons.size()
               ? dynamic_cast<engine::Button*>(buttons[static_cast<std::size_t>(index)])
               : nullptr;
}
