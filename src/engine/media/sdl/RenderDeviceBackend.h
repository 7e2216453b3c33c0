#pragma once

#include "engine/media/sdl/SdlRenderer.h"
#include "engine/media/sdl/SdlTexture.h"

#include <SDL.h>
#include <memory>

namespace engine {

// The SDL side of a render device: its renderer, and the surface it draws into when it has
// no window.
class RenderDeviceBackend {
public:
    // Takes the renderer (and the surface, when there is one) over.
    RenderDeviceBackend(SDL_Renderer* renderer, SDL_Surface* surface);
    RenderDeviceBackend(const RenderDeviceBackend&) = delete;
    RenderDeviceBackend& operator=(const RenderDeviceBackend&) = delete;
    ~RenderDeviceBackend();

    SDL_Renderer* getSdlRenderer() const { return renderer; }
    const std::shared_ptr<SdlDeviceLife>& getLife() const { return life; }
    SdlRenderer& getRenderer() { return drawing; }

    int pixelWidth = 0;
    int pixelHeight = 0;
    Size designArea;

private:
    SDL_Renderer* renderer;
    SDL_Surface* surface;
    std::shared_ptr<SdlDeviceLife> life = std::make_shared<SdlDeviceLife>();
    SdlRenderer drawing;
};

} // namespace engine
