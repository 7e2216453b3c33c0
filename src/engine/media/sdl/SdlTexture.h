#pragma once

#include "engine/core/Renderer.h"

#include <memory>

struct SDL_Texture;

namespace engine {

// Shared by a device and its textures: SDL frees every texture with its renderer, so a texture
// that outlives its device must not free its own again.
struct SdlDeviceLife {
    bool alive = true;
};

class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Texture* texture, int width, int height, std::shared_ptr<SdlDeviceLife> life);
    ~SdlTexture() override;

    Size getPixelSize() const override {
        return {static_cast<float>(width), static_cast<float>(height)};
    }
    SDL_Texture* getHandle() const { return texture; }
    const SdlDeviceLife* getDeviceLife() const { return life.get(); }

private:
    SDL_Texture* texture;
    int width;
    int height;
    std::shared_ptr<SdlDeviceLife> life;
};

} // namespace engine
