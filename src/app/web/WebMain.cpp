// Quillora in a browser page. The page's file system holds the resources, preloaded, and the
// player's folder, kept in IndexedDB; the game starts once that folder is loaded, then runs from
// the browser's animation frames at the desktop's sixty frames a second.

#include "app/Application.h"
#include "app/GameDirectories.h"
#include "app/web/BrowserFolder.h"
#include "engine/core/Director.h"
#include "engine/core/FramePacer.h"
#include "engine/media/DesktopWindow.h"
#include "services/FileStore.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <memory>

namespace {

// An animation frame that comes up to this share of a frame early still takes the frame due:
// the moment a frame's callback runs jitters by milliseconds, and at 60 Hz waiting for the next
// one would halve the rate; displays of 90 Hz and more still skip the frames between.
constexpr double earlyShare = 0.25;

struct Page {
    std::unique_ptr<Application> application;
    engine::FramePacer pacer;
    double nextFrame = 0;
};

Page page;

engine::DesktopWindow* gameWindow() {
    return page.application ? page.application->getWindow() : nullptr;
}

bool launch() {
    static const char* const arguments[] = {"quillora", nullptr};
    page.application = std::make_unique<Application>(1, arguments, LaunchOptions());
    return page.application->finishLaunching();
}

// A hidden page gets no animation frames: its trip to the background and back is taken at
// once, so that sounds pause and the frame loop stops while nobody sees the page.
EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent*, void*) {
    if (engine::DesktopWindow* window = gameWindow(); window && BrowserFolder::isSettled()) {
        window->stepFrame();
    }
    return EM_FALSE;
}

void animationFrame() {
    if (!BrowserFolder::isSettled()) {
        return;
    }
    if (!page.application) {
        if (!launch()) {
            emscripten_cancel_main_loop();
            return;
        }
        // A renderer made without vertical sync turns the browser's loop to timeouts as fast
        // as they come; the game's frames follow the display's animation frames.
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
        emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
    }
    const double now = emscripten_get_now() / 1000;
    const double interval = engine::Director::getInstance().getFrameInterval();
    if (now + earlyShare * interval < page.nextFrame) {
        return;
    }
    gameWindow()->stepFrame();
    page.nextFrame = now + page.pacer.waitAfterFrame(now, interval);
}

} // namespace

// The page's back: the browser's back gesture, which the page turns into this call.
extern "C" EMSCRIPTEN_KEEPALIVE void quilloraBackPressed() {
    if (gameWindow() != nullptr) {
        engine::EventDispatcher& input = engine::Director::getInstance().getEventDispatcher();
        input.keyPressed(engine::KeyCode::Back);
        input.keyReleased(engine::KeyCode::Back);
    }
}

int main() {
    BrowserFolder::open(setUpGameDirectories());
    FileStore::setKeepFolder(BrowserFolder::keepChanges);
    emscripten_set_main_loop(animationFrame, 0, EM_FALSE);
    return 0;
}
