/*
 * Packs a sheet's pictures onto one page and writes that page as a PNG, together with a property
 * list that gives each frame's place on it. packSheet tries a series of page widths, packs each
 * one along a skyline and keeps the best layout. composePage then copies the pictures to the
 * positions in that layout, finding each by its entry's name, so the map must hold every packed
 * frame. Layouts point at the caller's FrameEntry objects, which must stay alive until the sheet
 * has been written.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace {

// A level stretch of the skyline: from x across width, everything from y downwards is still free.
// The list runs from left to right without gaps and covers the whole span.
struct Segment {
    int x;
    int y;
    int width;
};

// Bottom-left skyline packing at a fixed page width; returns the page height needed. The
// padding after the last column and row may fall outside the page.
int packAtWidth(int pageWidth, const std::vector<const FrameEntry*>& order,
                std::vector<PlacedFrame>& placed) {
    // The span is one gap wider than the page, so a frame that touches the right edge still fits
    // with its padding: on a 64-pixel page, a frame 64 wide takes 66 of 66.
    const int span = pageWidth + framePadding;
    std::vector<Segment> skyline{{0, 0, span}};
    placed.clear();
    int pageHeight = 0;
    for (const FrameEntry* frame : order) {
        const int width = frame->width + framePadding;
        int bestTop = std::numeric_limits<int>::max();
        int bestX = 0;
        // Tries the frame's left edge at the start of each segment; its top is then the largest y
        // under its padded width. On a 64-pixel page, a 30 x 20 frame goes to (0, 0) and raises x
        // 0 to 32 to y 22. A 30 x 10 frame after it would sit at 22 there but at 0 from x 32, so
        // it goes to (32, 0).
        for (const Segment& start : skyline) {
            const int x = start.x;
            // Segments are in order of x, so once one starts too far right, the rest do too.
            if (x + width > span) {
                break;
            }
            int top = 0;
            for (const Segment& segment : skyline) {
                if (segment.x < x + width && segment.x + segment.width > x) {
                    top = std::max(top, segment.y);
                }
            }
            // The strict comparison keeps the leftmost of equally high places.
            if (top < bestTop) {
                bestTop = top;
                bestX = x;
            }
        }
        // The first segment starts at x 0, so nothing fits only when the frame is wider than the
        // page.
        if (bestTop == std::numeric_limits<int>::max()) {
            return -1;
        }
        placed.push_back({frame, bestX, bestTop});
        pageHeight = std::max(pageHeight, bestTop + frame->height);
        std::vector<Segment> raised;
        std::vector<Segment> after;
        // Rebuilds the skyline in order: what lies left of the frame, the frame's own padded
        // bottom, then what lies right of it. In the example above, the second frame splits the
        // segment at x 32, 34 wide, into 32 pixels at y 12 and the last 2 still at y 0.
        for (const Segment& segment : skyline) {
            const int end = segment.x + segment.width;
            if (segment.x < bestX) {
                raised.push_back({segment.x, segment.y, std::min(end, bestX) - segment.x});
            }
            if (end > bestX + width) {
                const int from = std::max(segment.x, bestX + width);
                after.push_back({from, segment.y, end - from});
            }
        }
        raised.push_back({bestX, bestTop + frame->height + framePadding, width});
        raised.insert(raised.end(), after.begin(), after.end());
        skyline = std::move(raised);
    }
    return pageHeight;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

// Stream formatting drops trailing zeros, so 0.5 is written as "0.5" where std::to_string would
// give "0.500000".
std::string number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Copies every frame into the page and repeats its edge pixels into the gap around it.
std::unique_ptr<Canvas>
composePage(const SheetLayout& layout,
            const std::map<std::string, std::unique_ptr<Canvas>>& pictures) {
    auto composed = std::make_unique<Canvas>(layout.width, layout.height);
    Canvas& page = *composed;
    // Cairo must finish pending drawing before its pixels are touched directly, and must be told
    // afterwards that they changed, hence the mark_dirty call at the end.
    cairo_surface_flush(page.surface());
    auto* target = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(page.surface()));
    // Cairo gives the stride in bytes, and rows may be longer than the visible width, so rows are
    // stepped by stride in 32-bit pixels.
    const int targetStride = cairo_image_surface_get_stride(page.surface()) / 4;
    for (const PlacedFrame& frame : layout.frames) {
        const Canvas& picture = *pictures.at(frame.entry->name);
        cairo_surface_flush(picture.surface());
        const auto* source =
            reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture.surface()));
        const int sourceStride = cairo_image_surface_get_stride(picture.surface()) / 4;
        const int width = picture.width();
        const int height = picture.height();
        // Runs one pixel past the picture on each side, and clamping turns those positions into
        // the nearest edge pixel. With a gap of 2, a frame at x 0, 30 wide, writes up to x 30 and
        // its neighbour at x 32 starts from x 31, so the borders meet without overlapping. The
        // picture's own size drives the copy, so it must match the size that was packed.
        for (int y = -1; y <= height; ++y) {
            const int pageY = frame.y + y;
            if (pageY < 0 || pageY >= layout.height) {
                continue;
            }
            const int fromY = std::clamp(y, 0, height - 1);
            for (int x = -1; x <= width; ++x) {
                const int pageX = frame.x + x;
                if (pageX < 0 || pageX >= layout.width) {
                    continue;
                }
                const int fromX = std::clamp(x, 0, width - 1);
                target[pageY * targetStride + pageX] = source[fromY * sourceStride + fromX];
            }
        }
    }
    cairo_surface_mark_dirty(page.surface());
    return composed;
}

} // namespace

SheetLayout packSheet(const std::vector<const FrameEntry*>& frames) {
    std::vector<const FrameEntry*> order = frames;
    // Tall frames go first so that later, lower ones fill in beside them. The name settles ties,
    // because std::sort may leave equal elements in any order and the same table must give the
    // same page each time.
    std::sort(order.begin(), order.end(), [](const FrameEntry* a, const FrameEntry* b) {
        if (a->height != b->height) {
            return a->height > b->height;
        }
        if (a->width != b->width) {
            return a->width > b->width;
        }
        return a->name < b->name;
    });
    int widest = 0;
    for (const FrameEntry* frame : order) {
        widest = std::max(widest, frame->width);
    }
    // The page whose longer side is shortest, then the smallest: square pages suit every
    // texture size limit.
    SheetLayout best;
    // Pairs compare the longer side first and the area second: 128 x 100 scores (128, 12800) and
    // loses to 64 x 128 with (128, 8192). On a full tie the narrower page, tried earlier, stays.
    std::pair<int, long long> bestScore{std::numeric_limits<int>::max(), 0};
    std::vector<PlacedFrame> placed;
    // Starting at the widest frame means that each width tried can hold every frame, leaving only
    // the height to rule a page out. A widest frame of 100 gives widths 100, 164, 228 and so on;
    // one wider than largestPage skips the loop and ends in the throw below.
    for (int pageWidth = std::max(64, widest); pageWidth <= largestPage; pageWidth += 64) {
        const int pageHeight = packAtWidth(pageWidth, order, placed);
        if (pageHeight < 0 || pageHeight > largestPage) {
            continue;
        }
        const std::pair<int, long long> score{std::max(pageWidth, pageHeight),
                                              static_cast<long long>(pageWidth) * pageHeight};
        if (score < bestScore) {
            bestScore = score;
            best.width = pageWidth;
            best.height = pageHeight;
            best.frames = placed;
        }
    }
    if (best.width == 0) {
        throw std::runtime_error("the frames do not fit on a page of " +
                                 std::to_string(largestPage) + " pixels");
    }
    // Packing order no longer matters here, so the frames go back to name order, which is also
    // their order in the property list.
    std::sort(
        best.frames.begin(), best.frames.end(),
        [](const PlacedFrame& a, const PlacedFrame& b) { return a.entry->name < b.entry->name; });
    return best;
}

void writeTextFile(const std::string& path, const std::string& text) {
    const std::string partial = path + ".partial";
    {
        // The inner block closes the stream before the rename. A failed open also shows up at the
        // flush, since the stream is already in a failed state by then.
        std::ofstream out(partial, std::ios::binary);
        out << text;
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + path);
        }
    }
    // The partial file sits beside its target, so the rename stays within one folder and replaces
    // an earlier file of that name.
    std::filesystem::rename(partial, path);
}

void writePngFile(const std::string& path, const Canvas& canvas) {
    const std::string partial = path + ".partial";
    canvas.writePng(partial);
    std::filesystem::rename(partial, path);
}

void writeSheetPage(const std::string& folder, const std::string& sheet, const SheetLayout& layout,
                    const std::map<std::string, std::unique_ptr<Canvas>>& pictures) {
    writePngFile(joinPath(folder, sheet + ".png"), *composePage(layout, pictures));
}

void writeSheet(const std::string& folder, const std::string& sheet, const SheetLayout& layout,
                const std::map<std::string, std::unique_ptr<Canvas>>& pictures) {
    const std::string pageName = sheet + ".png";
    std::ostringstream plist;
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
             "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
          << "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (const PlacedFrame& frame : layout.frames) {
        const FrameEntry& entry = *frame.entry;
        const std::string size = std::to_string(entry.width) + "," + std::to_string(entry.height);
        plist << "        <key>" << entry.name << "</key>\n        <dict>\n"
              << "            <key>frame</key>\n            <string>{{" << frame.x << "," << frame.y
              << "},{" << size << "}}</string>\n"
              << "            <key>offset</key>\n            <string>{0,0}</string>\n"
              << "            <key>rotated</key>\n            <false/>\n"
              << "            <key>sourceColorRect</key>\n            <string>{{0,0},{" << size
              << "}}</string>\n"
              << "            <key>sourceSize</key>\n            <string>{" << size
              << "}</string>\n";
        if (entry.pivoted) {
            plist << "            <key>pivot</key>\n            <string>{" << number(entry.pivotX)
                  << "," << number(entry.pivotY) << "}</string>\n";
        }
        plist << "        </dict>\n";
    }
    plist << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
          << "        <key>format</key>\n        <integer>2</integer>\n"
          << "        <key>realTextureFileName</key>\n        <string>" << pageName << "</string>\n"
          << "        <key>size</key>\n        <string>{" << layout.width << "," << layout.height
          << "}</string>\n"
          << "        <key>textureFileName</key>\n        <string>" << pageName << "</string>\n"
          << "    </dict>\n</dict>\n</plist>\n";

    // The page goes first, so if composing or writing it throws, the property list on disk is not
    // replaced.
    writeSheetPage(folder, sheet, layout, pictures);
    writeTextFile(joinPath(folder, sheet + ".plist"), plist.str());
}
