#pragma once

#include "engine/core/RefPtr.h"
#include "engine/core/Renderer.h"
#include "engine/media/text/BitmapFont.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A bitmap font with its page textures (null for a page that could not be loaded).
struct LoadedFont {
    BitmapFont font;
    std::vector<RefPtr<Texture>> pages;
};

// Bitmap fonts by file name, loaded once; pages are found beside the font file.
class FontCache {
public:
    static FontCache& getInstance();

    // The font, or null when the file is missing or no font.
    std::shared_ptr<const LoadedFont> getFont(const std::string& path);
    void removeAll();

private:
    FontCache() = default;

    std::unordered_map<std::string, std::shared_ptr<const LoadedFont>> fonts;
};

} // namespace engine
