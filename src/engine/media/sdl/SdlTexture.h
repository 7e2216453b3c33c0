#pragma once

#include "engine/core/Renderer.h"

#include <cstdint>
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

    // Which texture this is, never the same for two textures of the process, and how often it
    // has been drawn into: together they tell whether two frames showed the same pixels.
    std::uint64_t getSerial() const { return serial; }
    std::uint64_t getDrawings() const { return drawings; }
    // The pixels live in the device, not in this object, so drawing into a texture held as
    // const still counts.
    void countDrawing() const { ++drawings; }

private:
    SDL_Texture* texture;
    int width;
    int height;
    std::shared_ptr<SdlDeviceLife> life;
    std::uint64_t serial;
    mutable std::uint64_t drawings = 0;
};

} // namespace engine
