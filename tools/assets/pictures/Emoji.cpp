/*
 * Draws a colour emoji from a bitmap font onto a canvas, either as the font has it or in pale
 * shades with a dark outline. The glyph is copied out of FreeType into a Cairo surface, scaled
 * into a layer of its own with a margin, and that layer is painted onto the target. The pale look
 * recolours the layer in place and then lays a dark, blurred and hardened copy of its shape
 * underneath. The recolouring and outlining also work on layers that hold other drawings. Code
 * that touches pixels directly flushes the surface first and marks it dirty afterwards, as Cairo
 * requires.
 */
#include "Emoji.h"

#include "Paint.h"
#include "Typefaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

FT_Face emojiFace() {
    // The face is opened on the first call and shared by later ones. If opening throws, the static
    // stays uninitialised and the next call tries again.
    static FT_Face face = [] {
        FT_Face opened = nullptr;
        if (FT_New_Face(freetype(), fontfiles::emoji.c_str(), 0, &opened) != 0) {
            throw std::runtime_error("cannot open " + fontfiles::emoji +
                                     " (scripts/setup installs fonts-noto-color-emoji)");
        }
        // The font holds a single bitmap strike; it cannot be scaled by FreeType.
        if (FT_Select_Size(opened, 0) != 0) {
            throw std::runtime_error("the emoji font has no bitmap strike");
        }
        return opened;
    }();
    return face;
}

// The emoji's bitmap as a Cairo picture; the caller destroys it.
cairo_surface_t* emojiBitmap(char32_t codepoint) {
    FT_Face face = emojiFace();
    const FT_UInt glyph = FT_Get_Char_Index(face, codepoint);
    // Glyph 0 means that the font lacks the character. The loaded bitmap lives in the face's
    // single glyph slot, which the next load overwrites, so it is copied into a surface before
    // returning.
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        throw std::runtime_error("the emoji font has no colour glyph for U+" +
                                 std::to_string(static_cast<unsigned>(codepoint)));
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // FreeType's premultiplied BGRA rows are Cairo's ARGB32 on a little-endian machine.
    for (int y = 0; y < height; ++y) {
        // Rows are copied one at a time because Cairo's stride and FreeType's pitch may differ.
        std::memcpy(data + y * stride, bitmap.buffer + y * bitmap.pitch,
                    static_cast<std::size_t>(width) * 4);
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// Replaces every colour by a pale shade of its lightness, keeping the coverage.
void makePale(Canvas& canvas) {
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            const std::uint32_t pixel = row[x];
            const double alpha = (pixel >> 24) / 255.0;
            // Cairo's colours are premultiplied, so they are divided by alpha to get the true
            // tone. Empty pixels are skipped, which also avoids dividing by zero.
            if (alpha <= 0) {
                continue;
            }
            const double red = ((pixel >> 16) & 0xff) / 255.0 / alpha;
            const double green = ((pixel >> 8) & 0xff) / 255.0 / alpha;
            const double blue = (pixel & 0xff) / 255.0 / alpha;
            const double lightness = std::clamp(0.30 * red + 0.59 * green + 0.11 * blue, 0.0, 1.0);
            // Black maps to 0.22 and white to 1, so dark parts stay visible under a tint. The
            // exponent lifts the middle tones: a lightness of 0.5 becomes about 0.75.
            const double shade = 0.22 + 0.78 * std::pow(lightness, 0.55);
            const auto channel = [&](double tone) {
                return static_cast<std::uint32_t>(std::lround(tone * shade * alpha * 255));
            };
            row[x] = (pixel & 0xff000000u) | channel(palette::pale.r) << 16 |
                     channel(palette::pale.g) << 8 | channel(palette::pale.b);
        }
    }
    cairo_surface_mark_dirty(canvas.surface());
}

// A dark halo around the ink of the canvas, a few pixels wide.
void outline(const Canvas& ink, Canvas& halo, double width) {
    cairo_set_source_surface(halo.cr(), ink.surface(), 0, 0);
    cairo_paint(halo.cr());
    // IN keeps the source where the canvas already has ink, in proportion to its coverage, so this
    // paint turns the copied drawing into a night-coloured silhouette. OVER is put back for later
    // drawing.
    cairo_set_operator(halo.cr(), CAIRO_OPERATOR_IN);
    setColour(halo.cr(), palette::night);
    cairo_paint(halo.cr());
    cairo_set_operator(halo.cr(), CAIRO_OPERATOR_OVER);
    halo.blur(width);
    // Harden the blurred edge into a solid rim.
    cairo_surface_flush(halo.surface());
    unsigned char* data = cairo_image_surface_get_data(halo.surface());
    const int stride = cairo_image_surface_get_stride(halo.surface());
    for (int y = 0; y < halo.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < halo.width(); ++x) {
            const double alpha = (row[x] >> 24) / 255.0;
            // Coverage of a quarter or more becomes the full 0.92, while a faint 0.1 becomes about
            // 0.37, so the rim keeps a short soft edge. The colours are multiplied by the new
            // alpha to stay premultiplied.
            const double hard = std::clamp(alpha * 4.0, 0.0, 1.0) * 0.92;
            const auto channel = [&](double tone) {
                return static_cast<std::uint32_t>(std::lround(tone * hard * 255));
            };
            row[x] = channel(1.0) << 24 | channel(palette::night.r) << 16 |
                     channel(palette::night.g) << 8 | channel(palette::night.b);
        }
    }
    cairo_surface_mark_dirty(halo.surface());
}

} // namespace

void drawEmoji(Canvas& target, char32_t codepoint, double cx, double cy, double size,
               EmojiLook look) {
    cairo_surface_t* bitmap = emojiBitmap(codepoint);
    const int bitmapWidth = cairo_image_surface_get_width(bitmap);
    const int bitmapHeight = cairo_image_surface_get_height(bitmap);
    const double scale = size / std::max(bitmapWidth, bitmapHeight);
    // The margin leaves room for the outline. A size of 104 gives a margin of 9 + 2 = 11 and a
    // layer of 126, while the outline is 3.64 wide.
    const int margin = static_cast<int>(std::ceil(size * 0.08)) + 2;
    const int side = static_cast<int>(std::ceil(size)) + 2 * margin;

    Canvas ink(side, side);
    cairo_t* cr = ink.cr();
    cairo_translate(cr, side / 2.0, side / 2.0);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, bitmap, -bitmapWidth / 2.0, -bitmapHeight / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_surface_destroy(bitmap);

    const double left = cx - side / 2.0;
    const double top = cy - side / 2.0;
    if (look == EmojiLook::Pale) {
        paintPale(target, ink, left, top, std::max(1.5, size * 0.035));
    } else {
        ink.paintOnto(target.cr(), left, top);
    }
}

void paintOutlined(Canvas& target, const Canvas& ink, double left, double top,
                   double outlineWidth) {
    // The halo is as large as the ink, so an outline that reaches past the layer's edge is cut
    // off. It goes down first so that the ink covers its middle.
    Canvas halo(ink.width(), ink.height());
    outline(ink, halo, outlineWidth);
    halo.paintOnto(target.cr(), left, top);
    ink.paintOnto(target.cr(), left, top);
}

void paintPale(Canvas& target, Canvas& ink, double left, double top, double outlineWidth) {
    makePale(ink);
    paintOutlined(target, ink, left, top, outlineWidth);
}
