/*
 * Supplies the asset tests with folders, file contents and decoded pictures. The folders are fixed
 * at compile time by macros. Pictures are decoded by SDL_image and converted to one pixel layout,
 * so the accessors never need to know the file's own format.
 */
#include "AssetFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <fstream>
#include <sstream>

namespace assets {

std::filesystem::path sourceRoot() {
    return QUILLORA_SOURCE_DIR;
}

std::filesystem::path resources() {
    return QUILLORA_RESOURCES_DIR;
}

// A file that cannot be opened gives an empty string, not an error, so callers notice it when
// parsing fails.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::optional<Picture> Picture::load(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr) {
        return std::nullopt;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which puts alpha at
    // offset 3.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check so that the original is released on both paths.
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        return std::nullopt;
    }
    Picture picture;
    picture.pictureWidth = converted->w;
    picture.pictureHeight = converted->h;
    picture.rgba.resize(static_cast<std::size_t>(converted->w) *
                        static_cast<std::size_t>(converted->h) * 4);
    // Rows are copied one at a time because a surface's pitch may be larger than width * 4, while
    // the target buffer has no padding.
    for (int y = 0; y < converted->h; ++y) {
        std::memcpy(picture.rgba.data() + picture.index(0, y),
                    static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch,
                    static_cast<std::size_t>(converted->w) * 4);
    }
    SDL_FreeSurface(converted);
    return picture;
}

// The rectangle must lie inside the picture, as the pixels are read without a bounds check. An
// empty rectangle has no ink.
bool Picture::hasInk(int x, int y, int width, int height) const {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            if (alpha(column, row) != 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace assets
