// The night backdrop behind every screen: a vignette, a slowly turning light and drifting
// clusters of glowing circles, all over the background layer's deep blue.
#include "ArtBook.h"
#include "Jitter.h"
#include "Paint.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// Darkens the edges; the view colours it black, so only its coverage counts.
void drawVignette(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* shade = cairo_pattern_create_radial(0, 0, 0, 0, 0, std::sqrt(2.0));
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 0.35, 0, 0, 0, 0.05);
    cairo_pattern_add_color_stop_rgba(shade, 0.7, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.9);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
}

// Soft rays of light from the centre; shown faintly and very large.
void drawLight(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    Canvas rays(canvas.width(), canvas.height());
    Jitter jitter(41);
    const int count = 14;
    for (int i = 0; i < count; ++i) {
        const double angle = i * 2 * pi / count + jitter.between(-0.1, 0.1);
        const double spread = jitter.between(0.08, 0.16);
        cairo_move_to(rays.cr(), c, c);
        cairo_arc(rays.cr(), c, c, c, angle - spread, angle + spread);
        cairo_close_path(rays.cr());
    }
    cairo_pattern_t* fade = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0.6, 0.8, 0.9, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0.8, 0.9, 1, 0);
    cairo_set_source(rays.cr(), fade);
    cairo_fill(rays.cr());
    cairo_pattern_destroy(fade);
    rays.blur(3);
    rays.paintOnto(cr, 0, 0);
    radialGlow(cr, c, c, c * 0.6, palette::white, 0.8);
}

// A loose cluster of glowing rings and discs; it turns on itself as it drifts.
void drawCircles(Canvas& canvas, std::uint64_t seed, int count) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    Jitter jitter(seed);
    for (int i = 0; i < count; ++i) {
        const double radius = c * jitter.between(0.16, 0.34);
        const double angle = i * 2 * pi / count + jitter.between(-0.4, 0.4);
        const double reach = i == 0 ? 0 : (c - radius) * jitter.between(0.45, 0.95);
        const double x = c + reach * std::cos(angle);
        const double y = c + reach * std::sin(angle);
        const Colour tone = palette::ice.mix(palette::violet, jitter.between(0, 0.45));
        cairo_pattern_t* disc = cairo_pattern_create_radial(x, y, 0, x, y, radius);
        // Soft discs with a faint brighter edge: the screens show 24 of them at once.
        cairo_pattern_add_color_stop_rgba(disc, 0, tone.r, tone.g, tone.b, 0.05);
        cairo_pattern_add_color_stop_rgba(disc, 0.75, tone.r, tone.g, tone.b, 0.14);
        cairo_pattern_add_color_stop_rgba(disc, 0.92, tone.r, tone.g, tone.b, 0.4);
        cairo_pattern_add_color_stop_rgba(disc, 1, tone.r, tone.g, tone.b, 0);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, radius, 0, 2 * pi);
        fillWithPattern(cr, disc);
    }
    canvas.blur(1.5);
}

// The dimming layer behind open windows: an even dark blue, shown at opacity 200.
void drawFade(Canvas& canvas) {
    setColour(canvas.cr(), Colour::bytes(2, 4, 18));
    cairo_paint(canvas.cr());
}

} // namespace

void addBackdropArt(ArtBook& book) {
    book.add("background.png", drawVignette);
    book.add("light.png", drawLight);
    book.add("circles_small.png", [](Canvas& canvas) { drawCircles(canvas, 51, 4); });
    book.add("circles_medium.png", [](Canvas& canvas) { drawCircles(canvas, 52, 4); });
    book.add("circles_large.png", [](Canvas& canvas) { drawCircles(canvas, 53, 5); });
    book.add("background_fade.png", drawFade);
}
