#pragma once

#include "engine/core/RefPtr.h"
#include "engine/core/Renderer.h"

#include <cstddef>
#include <string>
#include <unordered_map>

namespace engine {

// Pictures by file name (found through the search paths), loaded once onto the current render
// device. Install the device before the first picture is loaded.
class TextureCache {
public:
    static TextureCache& getInstance();

    // A picture file is never larger than a page of 4096 × 4096 pixels stored without any
    // compression; a larger file is refused unread.
    static constexpr std::size_t largestPictureFile = std::size_t{4096} * 4096 * 4 + 65536;

    // The picture, loaded on first use; null when the file is missing, too large or no picture.
    Texture* getTexture(const std::string& path);
    void removeAll();

private:
    TextureCache() = default;

    std::unordered_map<std::string, RefPtr<Texture>> textures;
};

// The folder part of a file name, with its slash ("medias/fonts/" of "medias/fonts/a.fnt").
std::string folderOf(const std::string& path);

} // namespace engine
