#include "ScratchDirectory.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/FileUtils.h"
#include "engine/gallery/GalleryPictures.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "engine/media/sheets/SpriteSheet.h"
#include "engine/media/text/BitmapFont.h"
#include "engine/media/text/FontCache.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

// A picture, a font and a sheet that each load, and the same files grown past the most their
// format can need (sparse: zero bytes after the real ones, which every reader here would pass
// over): once read whole, gigabytes and all, each is now refused unread.
TEST(OversizeAssets, EachLoaderRefusesAFileLargerThanItsFormatCanNeed) {
    const fs::path folder = scratchDirectory();
    ASSERT_TRUE(engine::gallery::writeGalleryAssets(folder.string()));
    engine::FileUtils::getInstance().setSearchPaths({folder.string()});
    const auto grown = [&folder](const char* name, const char* copy, std::size_t bound) {
        fs::copy_file(folder / name, folder / copy);
        fs::resize_file(folder / copy, bound + 1);
        return std::string(copy);
    };

    engine::TextureCache& pictures = engine::TextureCache::getInstance();
    EXPECT_NE(pictures.getTexture("gallery.png"), nullptr);
    EXPECT_EQ(pictures.getTexture(
                  grown("gallery.png", "grown.png", engine::TextureCache::largestPictureFile)),
              nullptr);

    engine::FontCache& fonts = engine::FontCache::getInstance();
    EXPECT_NE(fonts.getFont("gallery-font.fnt"), nullptr);
    EXPECT_EQ(
        fonts.getFont(grown("gallery-font.fnt", "grown.fnt", engine::BitmapFont::largestFile)),
        nullptr);

    engine::SpriteFrameCache& sheets = engine::SpriteFrameCache::getInstance();
    EXPECT_TRUE(sheets.addSpriteFramesWithFile("gallery.plist"));
    EXPECT_FALSE(sheets.addSpriteFramesWithFile(
        grown("gallery.plist", "grown.plist", engine::SpriteSheet::largestFile)));

    pictures.removeAll();
    fonts.removeAll();
    sheets.removeAll();
    engine::AutoreleasePool::getInstance().drain();
    engine::FileUtils::getInstance().setSearchPaths({});
    fs::remove_all(folder);
}
