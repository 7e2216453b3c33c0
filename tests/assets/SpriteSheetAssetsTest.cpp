// The committed sprite sheets against the frame table and against every picture name of the
// game's code.
#include "AssetFiles.h"
#include "FrameTable.h"
#include "SourceTexts.h"
#include "engine/media/sheets/SpriteSheet.h"
#include "model/PlayerAtom.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using assets::Picture;

// Holds the frames twice: the parsed list in file order, and a map for lookup by name. The map
// keeps one frame per name, the last one read, while the list would still show a repeated name.
struct LoadedSheet {
    engine::SpriteSheet sheet;
    Picture page;
    std::map<std::string, engine::SheetFrame> frames;
};

const std::map<std::string, LoadedSheet>& loadedSheets() {
    // Loaded once for all tests. A sheet whose description or page cannot be read is left out
    // without a message here, and the test that expects three sheets reports it.
    static const std::map<std::string, LoadedSheet> sheets = [] {
        std::map<std::string, LoadedSheet> loaded;
        for (const std::string name : {"gui", "entities", "background"}) {
            const auto folder = assets::resources() / "medias/spritesheets";
            const auto sheet =
                engine::SpriteSheet::parse(assets::readFile(folder / (name + ".plist")));
            if (!sheet) {
                continue;
            }
            auto page = Picture::load(folder / sheet->pageFile);
            if (!page) {
                continue;
            }
            LoadedSheet entry{*sheet, *page, {}};
            for (const engine::SheetFrame& frame : sheet->frames) {
                entry.frames[frame.name] = frame;
            }
            loaded.emplace(name, std::move(entry));
        }
        return loaded;
    }();
    return sheets;
}

const std::vector<FrameEntry>& frameTable() {
    // The table is read from the source tree, while the sheets it is compared with come from the
    // resources folder.
    static const std::vector<FrameEntry> table =
        readFrameTable((assets::sourceRoot() / "assets/pictures/frames.txt").string());
    return table;
}

// Searches the sheets in the order of their names and returns the first match, or null. The
// pointer leads into the static map and so stays valid.
const engine::SheetFrame* findFrame(const std::string& name) {
    for (const auto& [sheetName, sheet] : loadedSheets()) {
        if (const auto found = sheet.frames.find(name); found != sheet.frames.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

TEST(SpriteSheetAssets, EverySheetLoadsWithItsOwnPage) {
    ASSERT_EQ(loadedSheets().size(), 3u);
    for (const auto& [name, sheet] : loadedSheets()) {
        EXPECT_EQ(sheet.sheet.pageFile, name + ".png");
        EXPECT_LE(sheet.page.width(), 4096) << name;
        EXPECT_LE(sheet.page.height(), 4096) << name;
        EXPECT_FALSE(sheet.frames.empty()) << name;
    }
}

TEST(SpriteSheetAssets, EveryFrameHasTheSizePivotAndSheetOfTheTable) {
    // The check runs both ways: each table entry must be found on its sheet, and the names
    // gathered here then show up frames that no entry lists.
    std::set<std::string> listed;
    for (const FrameEntry& entry : frameTable()) {
        listed.insert(entry.name);
        const auto sheet = loadedSheets().find(entry.sheet);
        // This and the next lookup are asserted fatally because their iterators are dereferenced
        // right after.
        ASSERT_NE(sheet, loadedSheets().end()) << entry.name << " is on an unknown sheet";
        const auto found = sheet->second.frames.find(entry.name);
        ASSERT_NE(found, sheet->second.frames.end()) << entry.name << " is not in " << entry.sheet;
        const engine::SheetFrame& frame = found->second;
        EXPECT_EQ(frame.width, entry.width) << entry.name;
        EXPECT_EQ(frame.height, entry.height) << entry.name;
        EXPECT_FLOAT_EQ(frame.pivotX, static_cast<float>(entry.pivotX)) << entry.name;
        EXPECT_FLOAT_EQ(frame.pivotY, static_cast<float>(entry.pivotY)) << entry.name;
        const Picture& page = sheet->second.page;
        // The frame must be inside the page before hasInk reads its pixels.
        ASSERT_TRUE(frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= page.width() &&
                    frame.y + frame.height <= page.height())
            << entry.name << " lies outside its page";
        EXPECT_TRUE(page.hasInk(frame.x, frame.y, frame.width, frame.height))
            << entry.name << " is empty";
    }
    for (const auto& [name, sheet] : loadedSheets()) {
        for (const auto& [frameName, frame] : sheet.frames) {
            EXPECT_TRUE(listed.contains(frameName))
                << frameName << " in " << name << " is not in the frame table";
        }
    }
}

TEST(SpriteSheetAssets, FramesKeepTwoPixelsApartSoThatScalingNeverBleeds) {
    for (const auto& [name, sheet] : loadedSheets()) {
        const auto& frames = sheet.sheet.frames;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Starting at i + 1 visits each pair once and never compares a frame with itself.
            for (std::size_t j = i + 1; j < frames.size(); ++j) {
                const auto& a = frames[i];
                const auto& b = frames[j];
                // Two pixels of space along one axis are enough. A frame at x = 0 with width 10 is
                // apart from one at x = 12, since 0 + 10 + 2 <= 12, but one at x = 11 must be
                // separated vertically.
                const bool apart = a.x + a.width + 2 <= b.x || b.x + b.width + 2 <= a.x ||
                                   a.y + a.height + 2 <= b.y || b.y + b.height + 2 <= a.y;
                EXPECT_TRUE(apart) << a.name << " and " << b.name << " touch in " << name;
            }
        }
    }
}

// Pictures the game writes rather than loads.
const std::set<std::string> writtenPictures = {"quillora.png"};

TEST(SpriteSheetAssets, EveryPictureTheCodeNamesExists) {
    int checked = 0;
    for (const SourceLiteral& literal : gameLiterals(assets::sourceRoot() / "src")) {
        const std::string& name = literal.text;
        const bool picture = name.ends_with(".png") || name.ends_with(".jpg");
        // Suffixes and patterns build names from a stem; the full names are checked below.
        if (!picture || name.starts_with("_") || name.find('%') != std::string::npos ||
            name.find("://") != std::string::npos || writtenPictures.contains(name)) {
            continue;
        }
        // Counts only the names that passed the filter, so the test cannot succeed when the scan
        // finds no picture at all.
        ++checked;
        // A name with a folder in it, and the maker's logo, are files of their own in the
        // resources. Any other name must be a frame on one of the sheets.
        if (name.find('/') != std::string::npos || name == "marrowbay.png") {
            EXPECT_TRUE(Picture::load(assets::resources() / name))
                << name << " in " << literal.file;
        } else {
            EXPECT_NE(findFrame(name), nullptr) << name << " in " << literal.file;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(SpriteSheetAssets, EveryShapeHasItsIconAndFourLifePictures) {
    // Shape values are taken to run from 0 without gaps, so a new shape is covered as soon as
    // getShapeNbr counts it.
    for (int value = 0; value < PlayerAtom::getShapeNbr(); ++value) {
        const auto shape = static_cast<PlayerAtom::ShapeType>(value);
        EXPECT_NE(findFrame(PlayerAtom::getShapeIcon(shape)), nullptr) << value;
        for (const char* life : {"_01.png", "_02.png", "_03.png", "_04.png"}) {
            // The game's code has only the parts of these names, which the literal scan cannot
            // join. A stem of "normal" would stand for normal_01.png to normal_04.png.
            const std::string name = PlayerAtom::getShapePictureStem(shape) + life;
            EXPECT_NE(findFrame(name), nullptr) << name;
        }
    }
}

TEST(SpriteSheetAssets, TheMakersLogoFitsTheSplashWithoutScaling) {
    const auto logo = Picture::load(assets::resources() / "marrowbay.png");
    // Fatal, because the optional is dereferenced below.
    ASSERT_TRUE(logo);
    // Up to this width SplashScreenScene::logoScale gives 1, so the logo is drawn at its own size.
    EXPECT_LE(logo->width(), 576); // 90 % of the 640-unit screen
    EXPECT_TRUE(logo->hasInk(0, 0, logo->width(), logo->height()));
}

} // namespace
