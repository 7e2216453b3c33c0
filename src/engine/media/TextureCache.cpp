/*
 * Loads picture files into textures on the current render device and keeps them by the path
 * exactly as given, so two spellings of one path make two entries.
 */
#include "engine/media/TextureCache.h"

#include "engine/core/FileUtils.h"
#include "engine/media/RenderDevice.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::getTexture(const std::string& path) {
    if (const auto found = textures.find(path); found != textures.end()) {
        return found->second.get();
    }
    const std::vector<unsigned char> bytes =
        FileUtils::getInstance().readWhole(path, largestPictureFile);
    RefPtr<Texture> texture = RenderDevice::getCurrent().createTexture(bytes);
    if (!texture) {
        return nullptr; // not remembered: the file may appear later (a new search path)
    }
    return (textures[path] = texture).get();
}

void TextureCache::removeAll() {
    // Drops the cache's references; the next getTexture for a path reads its file again.
    textures.clear();
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // Without a slash the result is empty, so a file name appended to it stays bare.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace engine
