/*
 * Reads sprite sheets back from their property lists and lays all their frames out on one tall
 * picture for viewing. A first pass parses the sorted lists and adds up the height, because the
 * canvas needs its size before drawing starts. A second pass loads each page and draws its
 * heading, then its frames in rows of eight with captions and pivot marks. Both passes must
 * compute rows and row height alike, or sheets would overlap or run off the canvas.
 */
#include "ContactSheet.h"

#include "Canvas.h"
#include "Paint.h"
#include "SheetPacker.h"
#include "Typefaces.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// The rectangle is in page pixels from the top-left corner. The pivot is a fraction of the frame
// with y counted upwards from the bottom, and stays at the centre unless the list gives one.
struct SheetFrame {
    std::string name;
    int x, y, width, height;
    double pivotX = 0.5;
    double pivotY = 0.5;
    bool pivoted = false;
};

// The page is stored as a full path, resolved against the property list's folder.
struct Sheet {
    std::string name;
    std::string page;
    std::vector<SheetFrame> frames;
};

// Reads back the property lists this tool writes: every frame with its rectangle and pivot.
Sheet readSheet(const std::filesystem::path& plist) {
    std::ifstream file(plist);
    std::stringstream text;
    text << file.rdbuf();
    const std::string content = text.str();
    Sheet sheet;
    sheet.name = plist.filename().string();
    const std::regex texture(R"(<key>textureFileName</key>\s*<string>([^<]+)</string>)");
    std::smatch found;
    // A list that could not be opened gives empty text and so ends in this error too.
    if (!std::regex_search(content, found, texture)) {
        throw std::runtime_error(plist.string() + " names no texture");
    }
    sheet.page = (plist.parent_path() / found[1].str()).string();
    // Matches only entries whose dictionary begins with the frame key and whose numbers are
    // unsigned and without spaces; others are passed over silently. The last group takes the
    // remaining text up to the first closing dict tag, across line breaks, for the pivot search.
    const std::regex frame(
        R"(<key>([^<]+)</key>\s*<dict>\s*<key>frame</key>\s*<string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>([\s\S]*?)</dict>)");
    const std::regex pivot(R"(<key>pivot</key>\s*<string>\{([0-9.]+),([0-9.]+)\}</string>)");
    for (auto it = std::sregex_iterator(content.begin(), content.end(), frame);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        SheetFrame entry{match[1].str(), std::stoi(match[2].str()), std::stoi(match[3].str()),
                         std::stoi(match[4].str()), std::stoi(match[5].str())};
        // Kept in a named string because the match results point into it.
        const std::string rest = match[6].str();
        std::smatch anchor;
        if (std::regex_search(rest, anchor, pivot)) {
            entry.pivoted = true;
            entry.pivotX = std::stod(anchor[1].str());
            entry.pivotY = std::stod(anchor[2].str());
        }
        sheet.frames.push_back(entry);
    }
    return sheet;
}

constexpr int columns = 8;
// Rows are tile + caption - 24 = 212 pixels apart, of which the picture takes 170.
constexpr int tile = 200;
constexpr int picture = 170;
constexpr int caption = 36;
constexpr int heading = 44;

void label(cairo_t* cr, const std::string& text, double size, double x, double y, TextAlign align) {
    textPath(cr, roundedTypeface(), text, size, x, y, align);
    setColour(cr, palette::white, 0.92);
    cairo_fill(cr);
}

} // namespace

ContactReport writeContactSheet(const std::string& sheetFolder, const std::string& out) {
    std::vector<std::filesystem::path> plists;
    for (const auto& entry : std::filesystem::directory_iterator(sheetFolder)) {
        if (entry.path().extension() == ".plist") {
            plists.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting keeps the sheets in the same order from run to run.
    std::sort(plists.begin(), plists.end());
    if (plists.empty()) {
        throw std::runtime_error("no sheets in " + sheetFolder + " (run generate first)");
    }
    std::vector<Sheet> sheets;
    int height = 0;
    for (const auto& plist : plists) {
        sheets.push_back(readSheet(plist));
        // Rounds up to whole rows: 9 frames give (9 + 7) / 8 = 2, and an empty sheet gives 0,
        // leaving just its heading.
        const int rows = (static_cast<int>(sheets.back().frames.size()) + columns - 1) / columns;
        height += heading + rows * (tile + caption - 24);
    }

    Canvas sheetCanvas(columns * tile, height + 10);
    cairo_t* cr = sheetCanvas.cr();
    setColour(cr, Colour::bytes(0, 0, 30));
    cairo_paint(cr);
    ContactReport report;
    double top = 0;
    for (const Sheet& sheet : sheets) {
        cairo_surface_t* page = cairo_image_surface_create_from_png(sheet.page.c_str());
        if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS) {
            // Even a failed load returns a surface object, which is released before throwing.
            cairo_surface_destroy(page);
            throw std::runtime_error("cannot read " + sheet.page);
        }
        std::ostringstream title;
        title << sheet.name << "  (" << cairo_image_surface_get_width(page) << " x "
              << cairo_image_surface_get_height(page) << ", " << sheet.frames.size() << " frames)";
        label(cr, title.str(), 22, 12, top + 30, TextAlign::Left);
        top += heading;
        for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
            const SheetFrame& frame = sheet.frames[i];
            const double left = static_cast<double>(i % columns) * tile;
            const double cellTop = top + static_cast<double>(i / columns) * (tile + caption - 24);
            roundedRect(cr, left + 6, cellTop + 4, tile - 12, picture + 8, 10);
            setColour(cr, Colour::bytes(14, 22, 60));
            cairo_fill(cr);
            // Shrinks the longer side to 162 pixels but never enlarges: a 300 x 150 frame gets
            // 0.54 and is shown as 162 x 81.
            const double scale = std::min(1.0, static_cast<double>(picture - 8) /
                                                   std::max(frame.width, frame.height));
            const double x = left + (tile - frame.width * scale) / 2;
            const double y = cellTop + 8 + (picture - frame.height * scale) / 2;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, scale, scale);
            cairo_rectangle(cr, 0, 0, frame.width, frame.height);
            // The source is the whole page, so without the clip neighbouring frames would be
            // painted as well.
            cairo_clip(cr);
            cairo_set_source_surface(cr, page, -frame.x, -frame.y);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
            cairo_paint(cr);
            cairo_restore(cr);
            if (frame.pivoted) {
                const double px = x + frame.pivotX * frame.width * scale;
                // Pivots count upwards while Cairo's y runs down, hence the flip: 0.25 in a frame
                // 100 pixels high at full scale lies 75 below its top.
                const double py = y + (1 - frame.pivotY) * frame.height * scale;
                cairo_arc(cr, px, py, 5, 0, 6.3);
                cairo_set_source_rgb(cr, 1, 0.2, 0.2);
                cairo_fill(cr);
            }
            label(cr, frame.name, 14, left + tile / 2.0, cellTop + picture + 26, TextAlign::Centre);
            std::ostringstream size;
            size << frame.width << " x " << frame.height;
            if (frame.pivoted) {
                size << "  pivot " << frame.pivotX << ", " << frame.pivotY;
            }
            label(cr, size.str(), 11, left + tile / 2.0, cellTop + picture + 42, TextAlign::Centre);
            ++report.frames;
        }
        top += ((static_cast<int>(sheet.frames.size()) + columns - 1) / columns) *
               (tile + caption - 24);
        cairo_surface_destroy(page);
        ++report.sheets;
    }
    writePngFile(out, sheetCanvas);
    return report;
}
