/*
 * Builds small property-list sprite sheets as text, parses them and checks the frames and the page
 * file name that come back. Two helpers write the XML, one for a frame entry and one for the sheet
 * around it, so a test spells out just the values it is about. The cases separate a bad frame,
 * which is dropped while the others stay, from a bad document, which gives no sheet at all.
 */
#include "engine/media/sheets/SpriteSheet.h"

#include <gtest/gtest.h>
#include <string>

using engine::SpriteSheet;

namespace {

// The document type, the XML comment and the metadata keys that no test checks are there for the
// parser to pass over.
std::string sheetWith(const std::string& frames) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"x.dtd\">\n"
           "<plist version=\"1.0\"><dict>\n"
           "  <key>frames</key><dict>" +
           frames +
           "</dict>\n"
           "  <!-- the page -->\n"
           "  <key>metadata</key><dict>\n"
           "    <key>format</key><integer>2</integer>\n"
           "    <key>realTextureFileName</key><string>gui.png</string>\n"
           "    <key>size</key><string>{256,128}</string>\n"
           "    <key>textureFileName</key><string>gui.png</string>\n"
           "  </dict>\n"
           "</dict></plist>\n";
}

// The extra text is pasted into the frame's dictionary as it is, so it must be whole key and value
// pairs.
std::string frame(const std::string& name, const std::string& rect, const std::string& extra = "",
                  bool rotated = false) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>{0,0}</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") + extra + "</dict>";
}

} // namespace

TEST(SpriteSheet, ReadsFramesPivotsAndThePage) {
    const auto sheet =
        SpriteSheet::parse(sheetWith(frame("normal_01.png", "{{2,4},{30,40}}") +
                                     frame("line.jpg", "{{34, 4},{64,8}}",
                                           "<key>sourceSize</key><string>{64,8}</string>"
                                           "<key>pivot</key><string>{0,0.5}</string>")));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->pageFile, "gui.png");
    ASSERT_EQ(sheet->frames.size(), 2u);
    const engine::SheetFrame& normal = sheet->frames[0];
    EXPECT_EQ(normal.name, "normal_01.png");
    EXPECT_EQ(normal.x, 2);
    EXPECT_EQ(normal.y, 4);
    EXPECT_EQ(normal.width, 30);
    EXPECT_EQ(normal.height, 40);
    EXPECT_FLOAT_EQ(normal.originalWidth, 30);
    EXPECT_FLOAT_EQ(normal.pivotX, 0.5f);
    EXPECT_FLOAT_EQ(normal.pivotY, 0.5f);
    const engine::SheetFrame& line = sheet->frames[1];
    EXPECT_EQ(line.x, 34);
    EXPECT_FLOAT_EQ(line.pivotX, 0);
    EXPECT_FLOAT_EQ(line.pivotY, 0.5f);
}

TEST(SpriteSheet, PlacesTrimmedFramesInTheirOriginalSize) {
    const auto sheet = SpriteSheet::parse(sheetWith(
        frame("trimmed.png", "{{0,0},{10,6}}",
              "<key>sourceColorRect</key><string>{{3,1},{10,6}}</string>"
              "<key>sourceSize</key><string>{16,8}</string>") +
        "<key>by_offset.png</key><dict><key>frame</key><string>{{0,0},{10,6}}</string>"
        "<key>offset</key><string>{1,-1}</string><key>sourceSize</key><string>{16,8}</string>"
        "</dict>"));
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->frames.size(), 2u);
    for (const engine::SheetFrame& trimmed : sheet->frames) {
        EXPECT_FLOAT_EQ(trimmed.originalWidth, 16) << trimmed.name;
        EXPECT_FLOAT_EQ(trimmed.originalHeight, 8) << trimmed.name;
        // trimmed.png starts at 3,1 in its source rectangle, which its zero offset gives too.
        // by_offset.png has just the offset {1,-1}: (16 − 10) / 2 + 1 = 4 across and (8 − 6) / 2 +
        // 1 = 2 down, since an offset counts y upwards and a trim downwards.
        EXPECT_FLOAT_EQ(trimmed.trimX, 4 - (trimmed.name == "trimmed.png")) << trimmed.name;
        EXPECT_FLOAT_EQ(trimmed.trimY, 1 + (trimmed.name == "by_offset.png")) << trimmed.name;
    }
}

// Five frames are dropped in turn for being rotated, lacking a number, having a negative width,
// having a width no int can hold and having no numbers. The last one stays, with its entity
// decoded.
TEST(SpriteSheet, LeavesOutRotatedAndMalformedFrames) {
    const auto sheet = SpriteSheet::parse(sheetWith(
        frame("turned.png", "{{0,0},{8,8}}", "", true) + frame("short.png", "{{0,0},{8}}") +
        frame("negative.png", "{{0,0},{-8,8}}") + frame("huge.png", "{{0,0},{1e30,8}}") +
        frame("words.png", "{{a,b},{c,d}}") + frame("fish &amp; chips.png", "{{1,1},{2,2}}")));
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->frames.size(), 1u);
    EXPECT_EQ(sheet->frames[0].name, "fish & chips.png");
}

TEST(SpriteSheet, RefusesWhatIsNoSheet) {
    std::string deep;
    // Arrays opened 200 deep and never closed must end in a refusal like the rest.
    for (int i = 0; i < 200; ++i) {
        deep += "<array>";
    }
    // Some of these are broken XML; others are well formed, but their frames entry is absent or is
    // no dictionary.
    for (const std::string& xml : {
             std::string(),
             std::string("not xml at all"),
             std::string("<plist><dict><key>frames</key><dict>"), // cut short
             std::string("<plist><dict><key>metadata</key><dict/></dict></plist>"),
             std::string("<plist><dict><key>frames</key><string>x</string></dict></plist>"),
             std::string("<plist><dict><key>frames</key><dict></dict></plist>"), // mismatched
             std::string("<plist><dict><key>a</key><string>&bogus;</string></dict></plist>"),
             "<plist>" + deep + "</plist>",
         }) {
        // The cut keeps the deeply nested case, over 1400 characters long, from flooding a failure
        // message.
        EXPECT_FALSE(SpriteSheet::parse(xml)) << xml.substr(0, 60);
    }
}
