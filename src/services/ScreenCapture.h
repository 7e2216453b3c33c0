#pragma once

#include <functional>
#include <string>

// Captures what the screen shows into a PNG file, for the screenshot share.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;

    // Reports on the main thread, possibly after the next frame, whether the file was written.
    virtual void captureScreen(const std::string& path, std::function<void(bool)> done) = 0;
};
