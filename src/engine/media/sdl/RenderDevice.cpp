/*
 * Owns the SDL side of drawing: the renderer, the textures made from image bytes or raw pixels,
 * and the mapping from design units to pixels. Both ways of making a texture end in an SDL surface
 * that is uploaded and freed by one helper. A device can be installed as the current one; until
 * then an offscreen device stands in. Pixel size and design area are kept in the backend, and
 * changing either one passes the mapping to the renderer again. A frame can also be drawn into a
 * temporary target and read back as an image.
 */
#include "engine/media/RenderDevice.h"

#include "engine/media/sdl/RenderDeviceBackend.h"

#include <SDL_image.h>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Not owned: whoever installs a device keeps it alive, and its destructor clears this pointer.
RenderDevice* installedDevice = nullptr;

// The holder adds a second reference to the new object, and the release brings the count back to
// one. Without it the texture would never be freed.
RefPtr<Texture> adopt(Texture* texture) {
    RefPtr<Texture> held(texture);
    texture->release(); // the new object's own reference now lives in `held`
    return held;
}

// Takes over the surface and frees it whether or not the upload succeeds. The size is read first
// because the surface is gone by the time the texture object is built.
RefPtr<Texture> textureFromSurface(RenderDeviceBackend& backend, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(backend.getSdlRenderer(), surface);
    const int width = surface->w;
    const int height = surface->h;
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        return {};
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return adopt(new SdlTexture(texture, width, height, backend.getLife()));
}

} // namespace

RenderDeviceBackend::RenderDeviceBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer(renderer), surface(surface), drawing(renderer, life) {
    SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
    // Until a design area is set, one design unit is one pixel.
    designArea = Size(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
    drawing.setMapping(designArea, pixelWidth, pixelHeight);
}

RenderDeviceBackend::~RenderDeviceBackend() {
    // Destroying an SDL renderer also destroys its textures, so the flag shared with the texture
    // objects is lowered first.
    life->alive = false;
    SDL_DestroyRenderer(renderer);
    // The surface goes last, since an offscreen renderer draws into it. It is null for a renderer
    // that draws to a window.
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
}

// Outside the image the answer is transparent black, so callers may probe past the edges.
Color4B FrameImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return {0, 0, 0, 0};
    }
    return pixels[static_cast<std::size_t>(y) * width + x];
}

bool FrameImage::saveAsPng(const std::string& path) const {
    if (width <= 0 || height <= 0) {
        return false;
    }
    // The surface borrows the pixels without copying them, so freeing it leaves the image intact.
    // Rows are packed, four bytes a pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color4B*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

std::unique_ptr<RenderDevice> RenderDevice::createOffscreen(int pixelWidth, int pixelHeight) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // From here the backend owns both the renderer and the surface.
    return std::make_unique<RenderDevice>(std::make_unique<RenderDeviceBackend>(renderer, surface));
}

RenderDevice::RenderDevice(std::unique_ptr<RenderDeviceBackend> backend)
    : backend(std::move(backend)) {}

RenderDevice::~RenderDevice() {
    // Another device may have been installed since, and that one must stay current.
    if (installedDevice == this) {
        installedDevice = nullptr;
    }
}

RenderDevice& RenderDevice::getCurrent() {
    if (installedDevice != nullptr) {
        return *installedDevice;
    }
    // Made on the first call that finds no installed device, then reused by later ones.
    static const std::unique_ptr<RenderDevice> fallback = createOffscreen(640, 960);
    return *fallback;
}

void RenderDevice::setCurrent(RenderDevice* device) {
    installedDevice = device;
}

RefPtr<Texture> RenderDevice::createTexture(std::span<const unsigned char> imageBytes) {
    // SDL takes the length as an int, so a larger span is refused before the cast.
    if (imageBytes.empty() || imageBytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        return {};
    }
    SDL_RWops* stream = SDL_RWFromConstMem(imageBytes.data(), static_cast<int>(imageBytes.size()));
    // The 1 makes the loader close the stream, even when decoding fails.
    SDL_Surface* surface = stream == nullptr ? nullptr : IMG_Load_RW(stream, 1);
    if (surface == nullptr) {
        return {};
    }
    return textureFromSurface(*backend, surface);
}

RefPtr<Texture> RenderDevice::createTexture(int width, int height,
                                            std::span<const Color4B> pixels) {
    // The count must match exactly, since the copy below reads width times height pixels.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return {};
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return {};
    }
    // Copied row by row because the surface's pitch may be wider than width * 4 bytes.
    for (int row = 0; row < height; ++row) {
        std::memcpy(static_cast<unsigned char*>(surface->pixels) + row * surface->pitch,
                    pixels.data() + static_cast<std::size_t>(row) * width,
                    static_cast<std::size_t>(width) * 4);
    }
    return textureFromSurface(*backend, surface);
}

Renderer& RenderDevice::getRenderer() {
    return backend->getRenderer();
}

int RenderDevice::getPixelWidth() const {
    return backend->pixelWidth;
}

int RenderDevice::getPixelHeight() const {
    return backend->pixelHeight;
}

void RenderDevice::setDesignArea(Size visibleSize) {
    backend->designArea = visibleSize;
    backend->getRenderer().setMapping(visibleSize, backend->pixelWidth, backend->pixelHeight);
}

Size RenderDevice::getDesignArea() const {
    return backend->designArea;
}

void RenderDevice::updatePixelSize() {
    SDL_Renderer* renderer = backend->getSdlRenderer();
    // A logical size of zero means that none is set, and the output's real size is used instead.
    SDL_RenderGetLogicalSize(renderer, &backend->pixelWidth, &backend->pixelHeight);
    if (backend->pixelWidth <= 0 || backend->pixelHeight <= 0) {
        SDL_GetRendererOutputSize(renderer, &backend->pixelWidth, &backend->pixelHeight);
    }
    // The design area is unchanged; setting it again hands the new pixel size to the renderer's
    // mapping.
    setDesignArea(backend->designArea);
}

std::string RenderDevice::getRendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(backend->getSdlRenderer(), &info) != 0 || info.name == nullptr) {
        return {};
    }
    return info.name;
}

// Reading back a pixel makes SDL carry out its queued draw calls first; the value itself is
// discarded.
void RenderDevice::finishDrawing() {
    const SDL_Rect onePixel{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(backend->getSdlRenderer(), &onePixel, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

// On failure the image comes back empty, with a width and height of 0, which saveAsPng refuses.
// The target has the device's own pixel size, so the current mapping holds for it too.
FrameImage RenderDevice::captureFrame(const std::function<void(Renderer&)>& drawFrame) {
    FrameImage image;
    SDL_Renderer* renderer = backend->getSdlRenderer();
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                          backend->pixelWidth, backend->pixelHeight);
    if (target == nullptr) {
        return image;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, target) == 0) {
        // The captured picture is drawn whole, and whatever the output showed is drawn again
        // in the next frame: the renderer's record of it was for another picture.
        SdlRenderer& drawing = backend->getRenderer();
        drawing.forgetShownFrame();
        drawing.beginFrame();
        drawFrame(drawing);
        drawing.endFrame();
        drawing.forgetShownFrame();
        image.width = backend->pixelWidth;
        image.height = backend->pixelHeight;
        image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
        // The read takes from the current target, so it must come before the previous one is
        // restored.
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                 image.width * 4) != 0) {
            image = FrameImage{};
        }
    }
    // Restored on failure as well, and before the texture is destroyed, so that the renderer is
    // not left pointing at it.
    SDL_SetRenderTarget(renderer, previous);
    SDL_DestroyTexture(target);
    return image;
}

} // namespace engine
