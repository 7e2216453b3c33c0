/*
 * Loads a font on the first request for its path and hands the same shared object to later
 * requests. Failed loads are not stored, so the next request reads the file again.
 */
#include "engine/media/text/FontCache.h"

#include "engine/core/FileUtils.h"
#include "engine/media/TextureCache.h"

namespace engine {

FontCache& FontCache::getInstance() {
    static FontCache cache;
    return cache;
}

std::shared_ptr<const LoadedFont> FontCache::getFont(const std::string& path) {
    if (const auto found = fonts.find(path); found != fonts.end()) {
        return found->second;
    }
    std::optional<BitmapFont> font =
        BitmapFont::parse(FileUtils::getInstance().readText(path, BitmapFont::largestFile));
    if (!font) {
        return nullptr;
    }
    auto loaded = std::make_shared<LoadedFont>(LoadedFont{std::move(*font), {}});
    // Every page name gets a slot, null when the name is empty, so that page ids index both lists
    // alike.
    for (const std::string& page : loaded->font.getPages()) {
        loaded->pages.emplace_back(
            page.empty() ? nullptr : TextureCache::getInstance().getTexture(folderOf(path) + page));
    }
    fonts[path] = loaded;
    return loaded;
}

void FontCache::removeAll() {
    // Fonts still held by callers live on through their shared pointers.
    fonts.clear();
}

} // namespace engine
