/*
 * Owns a Cairo image together with the context that draws on it, and adds work on the raw pixels:
 * a blur and a search for visible ones. Drawing goes through the context, so blur, hasInk and
 * writePng first flush the surface to bring pending drawing into the pixels. The blur afterwards
 * marks the surface dirty, because Cairo cannot notice writes made through the data pointer.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

Canvas::Canvas(int width, int height)
    : pictureWidth(width), pictureHeight(height),
      pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context(cairo_create(pixels)) {
    // Cairo reports a failed creation through the surface's status and not through a null pointer.
    if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a picture of " + std::to_string(width) + " x " +
                                 std::to_string(height));
    }
}

Canvas::~Canvas() {
    cairo_destroy(context);
    cairo_surface_destroy(pixels);
}

namespace {

// One box pass of the given radius along a line of count values spaced by step.
void boxLine(std::uint32_t* line, int count, int step, int radius, std::vector<std::uint32_t>& in) {
    in.resize(static_cast<std::size_t>(count));
    // The line is overwritten in place, so the window sums have to read from this untouched copy.
    for (int i = 0; i < count; ++i) {
        in[static_cast<std::size_t>(i)] = line[i * step];
    }
    const int window = 2 * radius + 1;
    for (int channel = 0; channel < 32; channel += 8) {
        int sum = 0;
        // Positions beyond either end repeat the end pixel, so edges do not fade towards
        // transparent.
        for (int i = -radius; i <= radius; ++i) {
            const int at = std::clamp(i, 0, count - 1);
            sum += static_cast<int>((in[static_cast<std::size_t>(at)] >> channel) & 0xff);
        }
        for (int i = 0; i < count; ++i) {
            // Adding half the window rounds to the nearest value: with radius 1, a sum of 765
            // gives (765 + 1) / 3 = 255, so a channel cannot spill into its neighbour.
            const auto value = static_cast<std::uint32_t>((sum + window / 2) / window);
            if (channel == 0) {
                line[i * step] = value;
            } else {
                line[i * step] |= value << channel;
            }
            // The sum slides by one pixel, which makes the cost independent of the radius.
            const int leaving = std::clamp(i - radius, 0, count - 1);
            const int entering = std::clamp(i + radius + 1, 0, count - 1);
            sum += static_cast<int>((in[static_cast<std::size_t>(entering)] >> channel) & 0xff) -
                   static_cast<int>((in[static_cast<std::size_t>(leaving)] >> channel) & 0xff);
        }
    }
}

} // namespace

void Canvas::blur(double radius) {
    // Three box passes of this width approach a Gaussian of the given standard deviation.
    const int box = std::max(1, static_cast<int>(std::lround(radius * 0.58)));
    cairo_surface_flush(pixels);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(pixels));
    // Rows may be padded, so a step down is the stride in 32-bit pixels, not the width.
    const int stride = cairo_image_surface_get_stride(pixels) / 4;
    std::vector<std::uint32_t> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < pictureHeight; ++y) {
            boxLine(data + y * stride, pictureWidth, 1, box, scratch);
        }
        for (int x = 0; x < pictureWidth; ++x) {
            boxLine(data + x, pictureHeight, stride, box, scratch);
        }
    }
    cairo_surface_mark_dirty(pixels);
}

void Canvas::paintOnto(cairo_t* target, double x, double y, double alpha) const {
    cairo_save(target);
    cairo_set_source_surface(target, pixels, x, y);
    cairo_paint_with_alpha(target, alpha);
    cairo_restore(target);
}

bool Canvas::hasInk() const {
    cairo_surface_flush(pixels);
    const auto* data = cairo_image_surface_get_data(pixels);
    const int stride = cairo_image_surface_get_stride(pixels);
    for (int y = 0; y < pictureHeight; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < pictureWidth; ++x) {
            // Alpha is the top byte of an ARGB32 word.
            if ((row[x] >> 24) != 0) {
                return true;
            }
        }
    }
    return false;
}

void Canvas::writePng(const std::string& path) const {
    cairo_surface_flush(pixels);
    if (cairo_surface_write_to_png(pixels, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path);
    }
}
