/*
 * Paints a small set of pictures from formulas, packs them into one page and writes the page, the
 * property list naming its frames, and a bitmap font with its own page. Each table entry couples a
 * name and size with a function giving the colour at a point, so a new picture needs only a new
 * entry. Packing and painting walk the same table in the same order, which ties each picture to
 * its place by index.
 */
#include "engine/gallery/GalleryPictures.h"

#include "engine/gallery/PixelFont.h"
#include "engine/media/RenderDevice.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <vector>

namespace engine::gallery {

namespace {

struct Picture {
    std::string name;
    int width;
    int height;
    std::function<Color4B(float x, float y)> paint; // x, y in 0..1 from the top-left
    // Null leaves the pivot key out of the picture's entry in the sheet.
    const char* pivot = nullptr;
};

Color4B withAlpha(Color4B color, float alpha) {
    // Adding 0.5 before the cast rounds to the nearest value: an alpha of 0.5 gives 128. The clamp
    // keeps the result within a byte.
    color.a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f);
    return color;
}

// A rectangle with a border of the given thickness (fractions of the picture).
std::function<Color4B(float, float)> framed(Color4B border, Color4B inside, float thickness) {
    // The thickness is a fraction of each side separately, so a picture that is not square gets an
    // uneven border. At 0.2 the 64 by 8 bar has 13 border columns at each end but only 2 border
    // rows above and below.
    return [=](float x, float y) {
        const bool edge = x < thickness || y < thickness || x > 1 - thickness || y > 1 - thickness;
        return edge ? border : inside;
    };
}

const std::vector<Picture>& pictures() {
    // Built on the first call and kept, so both passes of the writer see the same entries in the
    // same order.
    static const std::vector<Picture> all{
        {"tile.png", 48, 48, framed({120, 60, 10, 255}, colors::tile, 0.1f)},
        {"glow.png", 64, 64,
         [](float x, float y) {
             // Falls from 1 at the centre to 0 at the middle of each edge; the maximum holds the
             // corners at 0, where the difference would be negative. Halfway out the fall is 0.5,
             // and squaring it gives an alpha of 64.
             const float fall = std::max(0.0f, 1 - std::hypot(x - 0.5f, y - 0.5f) * 2);
             return withAlpha({255, 255, 255, 255}, fall * fall);
         }},
        {"panel.png", 48, 48, framed(colors::panelBorder, colors::panelInside, 0.2f)},
        {"button_normal.png", 48, 48, framed({20, 50, 120, 255}, colors::buttonNormal, 0.15f)},
        {"button_pushed.png", 48, 48, framed({90, 20, 40, 255}, colors::buttonPushed, 0.15f)},
        {"ring.png", 96, 96,
         [](float x, float y) {
             const float d = std::hypot(x - 0.5f, y - 0.5f) * 2;
             return d > 0.55f && d < 0.95f ? colors::ring : Color4B(0, 0, 0, 0);
         }},
        {"entry.png", 240, 40, framed({40, 40, 70, 255}, colors::entry, 0.08f)},
        {"bar.png", 64, 8, framed({255, 255, 255, 255}, {255, 220, 120, 255}, 0.2f), "{0,0.5}"},
    };
    return all;
}

} // namespace

// Works in two passes, because the page's height is known only once every picture has its place:
// the first assigns places, the second paints pixels and writes the frame entries.
bool writeGalleryAssets(const std::string& folder) {
    // Shelves of pictures, two pixels apart, in a page 256 wide.
    constexpr int pageWidth = 256;
    constexpr int padding = 2;
    struct Placed {
        int x;
        int y;
    };
    std::vector<Placed> places;
    int x = padding;
    int y = padding;
    int shelf = 0;
    for (const Picture& picture : pictures()) {
        // Starts a new shelf when the picture and its right-hand gap would cross the page's edge.
        // The first four pictures leave x at 218, and 218 + 48 + 2 is over 256, so the fifth goes
        // to x = 2, y = 2 + 64 + 2 = 68. A picture wider than 252 would not fit even on a fresh
        // shelf.
        if (x + picture.width + padding > pageWidth) {
            x = padding;
            y += shelf + padding;
            shelf = 0;
        }
        places.push_back({x, y});
        x += picture.width + padding;
        shelf = std::max(shelf, picture.height);
    }
    // The last shelf is still open after the loop, so its height is added here: 208 + 8 + 2 = 218
    // for the present table.
    const int pageHeight = y + shelf + padding;
    FrameImage page;
    page.width = pageWidth;
    page.height = pageHeight;
    page.pixels.assign(static_cast<std::size_t>(pageWidth) * pageHeight, {0, 0, 0, 0});
    std::string frames;
    for (std::size_t i = 0; i < pictures().size(); ++i) {
        const Picture& picture = pictures()[i];
        const Placed& at = places[i];
        for (int py = 0; py < picture.height; ++py) {
            for (int px = 0; px < picture.width; ++px) {
                // Colours are sampled at pixel centres, hence the added halves, which keeps
                // opposite borders equally thick.
                page.pixels[static_cast<std::size_t>(at.y + py) * pageWidth + at.x + px] =
                    picture.paint(
                        (static_cast<float>(px) + 0.5f) / static_cast<float>(picture.width),
                        (static_cast<float>(py) + 0.5f) / static_cast<float>(picture.height));
            }
        }
        const std::string size =
            std::to_string(picture.width) + "," + std::to_string(picture.height);
        // The pictures are stored whole and upright, so the offset is zero and the source size
        // equals the frame size.
        frames += "    <key>" + picture.name +
                  "</key><dict>\n"
                  "      <key>frame</key><string>{{" +
                  std::to_string(at.x) + "," + std::to_string(at.y) + "},{" + size +
                  "}}</string>\n"
                  "      <key>offset</key><string>{0,0}</string>\n"
                  "      <key>rotated</key><false/>\n"
                  "      <key>sourceColorRect</key><string>{{0,0},{" +
                  size +
                  "}}</string>\n"
                  "      <key>sourceSize</key><string>{" +
                  size + "}</string>\n";
        if (picture.pivot != nullptr) {
            frames += "      <key>pivot</key><string>" + std::string(picture.pivot) + "</string>\n";
        }
        frames += "    </dict>\n";
    }
    const std::string sheet =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
        "  <key>frames</key><dict>\n" +
        frames +
        "  </dict>\n"
        "  <key>metadata</key><dict>\n"
        "    <key>format</key><integer>2</integer>\n"
        "    <key>realTextureFileName</key><string>gallery.png</string>\n"
        "    <key>size</key><string>{" +
        std::to_string(pageWidth) + "," + std::to_string(pageHeight) +
        "}</string>\n"
        "    <key>textureFileName</key><string>gallery.png</string>\n"
        "  </dict>\n</dict></plist>\n";

    const PixelFontFiles font = makePixelFont("gallery-font.png");
    FrameImage fontPage{font.pageWidth, font.pageHeight, font.page};

    std::ofstream sheetFile(folder + "/gallery.plist", std::ios::binary);
    sheetFile << sheet;
    std::ofstream fontFile(folder + "/gallery-font.fnt", std::ios::binary);
    fontFile << font.description;
    return sheetFile.good() && fontFile.good() && page.saveAsPng(folder + "/gallery.png") &&
           fontPage.saveAsPng(folder + "/gallery-font.png");
}

} // namespace engine::gallery
