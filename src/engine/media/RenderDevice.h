#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Renderer.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class RenderDeviceBackend;

// The pixels of one drawn frame, rows from the top, 8 bits a channel.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<Color4B> pixels;

    // The pixel at column x, row y (row 0 at the top); transparent black outside the image.
    Color4B at(int x, int y) const;
    bool saveAsPng(const std::string& path) const;
};

// What draws: the textures pictures are uploaded to, and the renderer nodes send their
// triangles to. A window owns one; without a window, an off-screen device draws into memory
// with the software renderer, which needs no display.
//
// Design units map onto the device's pixels by setDesignArea: x grows to the right, y
// upwards from the bottom edge, and the design area spans the whole output.
class RenderDevice {
public:
    static std::unique_ptr<RenderDevice> createOffscreen(int pixelWidth, int pixelHeight);
    explicit RenderDevice(std::unique_ptr<RenderDeviceBackend> backend);
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    ~RenderDevice();

    // The device that pictures are loaded onto. When none was installed, the first call makes
    // an off-screen device of 640 × 960 pixels, so that headless runs have real textures.
    static RenderDevice& getCurrent();
    // Installs a device (not owned); null goes back to the default one.
    static void setCurrent(RenderDevice* device);

    // A texture from the bytes of a PNG or JPEG picture; null when they are no picture.
    RefPtr<Texture> createTexture(std::span<const unsigned char> imageBytes);
    // A texture of the given pixels, rows from the top.
    RefPtr<Texture> createTexture(int width, int height, std::span<const Color4B> pixels);

    Renderer& getRenderer();
    int getPixelWidth() const;
    int getPixelHeight() const;
    // The size, in design units, that the output shows.
    void setDesignArea(Size visibleSize);
    Size getDesignArea() const;
    // Takes the pixel size of the picture drawn: the renderer's logical size when it keeps
    // one (a window showing a fixed picture), else the output's.
    void updatePixelSize();

    // The name of the drawing backend ("software", "opengl", ...).
    std::string getRendererName() const;
    // Waits until everything drawn so far is done, by reading one pixel back: a renderer that
    // queues its work (OpenGL) has otherwise only started a frame when its calls return.
    void finishDrawing();

    // Draws one frame off-screen, whatever the output, and reads it back.
    FrameImage captureFrame(const std::function<void(Renderer&)>& drawFrame);

    RenderDeviceBackend& getBackend() { return *backend; }

private:
    std::unique_ptr<RenderDeviceBackend> backend;
};

} // namespace engine
