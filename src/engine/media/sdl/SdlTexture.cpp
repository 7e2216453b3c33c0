#include "engine/media/sdl/SdlTexture.h"

#include <SDL.h>

namespace engine {

SdlTexture::SdlTexture(SDL_Texture* texture, int width, int height,
                       std::shared_ptr<SdlDeviceLife> life)
    : texture(texture), width(width), height(height), life(std::move(life)) {}

SdlTexture::~SdlTexture() {
    if (life->alive) {
        SDL_DestroyTexture(texture);
    }
}

} // namespace engine
