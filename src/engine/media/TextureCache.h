#pragma once

#include "engine/core/RefPtr.h"
#include "engine/core/Renderer.h"

#include <string>
#include <unordered_map>

namespace engine {

// Pictures by file name (found through the search paths), loaded once onto the current render
// device. Install the device before the first picture is loaded.
class TextureCache {
public:
    static TextureCache& getInstance();

    // The picture, loaded on first use; null when the file is missing or no picture.
    Texture* getTexture(const std::string& path);
    void removeAll();

private:
    TextureCache() = default;

    std::unordered_map<std::string, RefPtr<Texture>> textures;
};

// The folder part of a file name, with its slash ("medias/fonts/" of "medias/fonts/a.fnt").
std::string folderOf(const std::string& path);

} // namespace engine
