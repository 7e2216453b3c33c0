#pragma once

#include "services/ScreenCapture.h"

#include <vector>

class ScreenOverlays;

// Captures the running screen into a PNG file on the next frame, without the overlays of the
// service layers (a phone's screenshot of the game shows the game alone).
class EngineScreenCapture : public ScreenCapture {
public:
    explicit EngineScreenCapture(ScreenOverlays& overlays);
    EngineScreenCapture(const EngineScreenCapture&) = delete;
    EngineScreenCapture& operator=(const EngineScreenCapture&) = delete;
    ~EngineScreenCapture() override;

    void captureScreen(const std::string& path, std::function<void(bool)> done) override;

private:
    struct Request {
        std::string path;
        std::function<void(bool)> done;
    };

    void captureRequested();

    ScreenOverlays& overlays;
    std::vector<Request> requests;
};
