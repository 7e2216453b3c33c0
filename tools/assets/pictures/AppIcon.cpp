#include "AppIcon.h"

#include "Canvas.h"
#include "Paint.h"
#include "SheetPacker.h"

#include <cairo-svg.h>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <tuple>

namespace {

constexpr double pi = std::numbers::pi;
// The icon is drawn in these units a side, whatever its size.
constexpr double units = 256;

// Only paths and gradients, no blurred layers, so that the scalable icon stays vector art.
void drawAppIcon(cairo_t* cr) {
    constexpr double c = units / 2;
    // The tile, lit from above and from the cell, with a pale rim.
    const auto tile = [cr] { roundedRect(cr, 8, 8, units - 16, units - 16, 52); };
    tile();
    verticalGradient(cr, 8, units - 8, palette::navy.mix(palette::cyan, 0.18), 1, palette::night,
                     1);
    cairo_fill(cr);
    cairo_save(cr);
    tile();
    cairo_clip(cr);
    radialGlow(cr, c, c, 118, palette::cyan, 0.45);
    cairo_restore(cr);
    tile();
    strokePath(cr, 5, palette::rim, 0.7);

    // The board's dots around the cell.
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x != 1 || y != 1) {
                circlePath(cr, 58 + x * 70, 58 + y * 70, 7);
                setColour(cr, palette::rim, 0.35);
                cairo_fill(cr);
            }
        }
    }

    // The four shots, a cyan glow under a white core, each with a bright head.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {
        const double dx = std::cos(i * pi / 2);
        const double dy = std::sin(i * pi / 2);
        for (const auto& [width, colour, alpha] :
             {std::tuple{26.0, palette::cyan, 0.35}, std::tuple{14.0, palette::cyan, 0.8},
              std::tuple{7.0, palette::white, 1.0}}) {
            cairo_move_to(cr, c + dx * 50, c + dy * 50);
            cairo_line_to(cr, c + dx * 96, c + dy * 96);
            strokePath(cr, width, colour, alpha);
        }
        radialGlow(cr, c + dx * 98, c + dy * 98, 20, palette::white, 1.0);
    }

    // The bursting cell: a halo ring and a glassy body.
    radialGlow(cr, c, c, 78, palette::cyan, 0.9);
    circlePath(cr, c, c, 58);
    strokePath(cr, 6, palette::white, 0.85);
    glassyDisc(cr, c, c, 42);
    circlePath(cr, c, c, 42);
    strokePath(cr, 3, palette::night, 0.5);
}

void check(cairo_status_t status, const std::string& path) {
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot draw " + path + ": " + cairo_status_to_string(status));
    }
}

} // namespace

void writeAppIconPng(const std::string& path, int size) {
    Canvas canvas(size, size);
    cairo_scale(canvas.cr(), size / units, size / units);
    drawAppIcon(canvas.cr());
    check(cairo_status(canvas.cr()), path);
    writePngFile(path, canvas);
}

void writeAppIconSvg(const std::string& path) {
    const std::string partial = path + ".partial";
    cairo_surface_t* surface = cairo_svg_surface_create(partial.c_str(), units, units);
    cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    drawAppIcon(cr);
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t written = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    check(drawn, path);
    check(written, path);
    std::filesystem::rename(partial, path);
}
