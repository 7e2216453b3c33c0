/*
 * Numbers SDL textures in order from 1, which leaves 0 for no texture, and destroys each one only
 * while its device lives.
 */
#include "engine/media/sdl/SdlTexture.h"

#include <SDL.h>

namespace engine {

namespace {

std::uint64_t nextSerial = 1;

} // namespace

SdlTexture::SdlTexture(SDL_Texture* texture, int width, int height,
                       std::shared_ptr<SdlDeviceLife> life)
    : texture(texture), width(width), height(height), life(std::move(life)), serial(nextSerial++) {}

SdlTexture::~SdlTexture() {
    if (life->alive) {
        SDL_DestroyTexture(texture);
    }
}

} // namespace engine
