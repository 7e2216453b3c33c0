/*
 * Queues capture requests and serves the queue in one scheduled call. captureScreen adds a request
 * and schedules captureRequested, which takes the pictures without the overlays and tells each
 * requester whether its file was written.
 */
#include "platform/EngineScreenCapture.h"

#include "engine/core/Director.h"
#include "engine/media/DesktopWindow.h"
#include "platform/ScreenOverlays.h"

namespace {
constexpr const char* captureKey = "EngineScreenCapture.capture";
}

EngineScreenCapture::EngineScreenCapture(ScreenOverlays& overlays) : overlays(overlays) {}

EngineScreenCapture::~EngineScreenCapture() {
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

void EngineScreenCapture::captureScreen(const std::string& path, std::function<void(bool)> done) {
    requests.push_back({path, std::move(done)});
    // On the next frame, once the screen shows what led to the capture.
    engine::Director::getInstance().getScheduler().schedule(
        this, captureKey, [this](float) { captureRequested(); }, 0, 0, 0, false);
}

void EngineScreenCapture::captureRequested() {
    std::vector<Request> due;
    // Taking the list first means a request made from a done callback joins the emptied list
    // instead of changing the one being walked.
    due.swap(requests);
    for (Request& request : due) {
        const bool written =
            overlays.withoutOverlays([&] { return engine::captureScreen(request.path); });
        if (request.done) {
            request.done(written);
        }
    }
}
