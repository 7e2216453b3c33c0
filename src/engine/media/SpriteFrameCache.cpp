/*
 * Reads a sprite sheet, gets its page through the texture cache and files a SpriteFrame for each
 * entry under the entry's name. All sheets share one map, so equal names in different sheets
 * collide and the later one wins.
 */
#include "engine/media/SpriteFrameCache.h"

#include "engine/core/FileUtils.h"
#include "engine/media/TextureCache.h"
#include "engine/media/sheets/SpriteSheet.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetPath) {
    const std::string xml = FileUtils::getInstance().readText(sheetPath, SpriteSheet::largestFile);
    const std::optional<SpriteSheet> sheet = SpriteSheet::parse(xml);
    if (!sheet || sheet->pageFile.empty()) {
        return false;
    }
    // The sheet names its page relative to itself, so the sheet's own folder goes in front.
    Texture* page = TextureCache::getInstance().getTexture(folderOf(sheetPath) + sheet->pageFile);
    if (page == nullptr) {
        return false;
    }
    // Frames are added only once the page is there, so a failed load leaves the known frames as
    // they were.
    for (const SheetFrame& entry : sheet->frames) {
        SpriteFrame* frame = SpriteFrame::create(
            page,
            Rect(static_cast<float>(entry.x), static_cast<float>(entry.y),
                 static_cast<float>(entry.width), static_cast<float>(entry.height)),
            Size(entry.originalWidth, entry.originalHeight), Vec2(entry.trimX, entry.trimY),
            Vec2(entry.pivotX, entry.pivotY));
        addSpriteFrame(frame, entry.name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame != nullptr) {
        frames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = frames.find(name);
    // The map keeps its own reference; the caller gets a plain pointer.
    return found == frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeAll() {
    frames.clear();
}

} // namespace engine
