/*
 * Small drawing helpers over cairo, in three kinds that work together. Path helpers such as
 * circlePath add an outline to the current path and leave painting to the caller; colour helpers
 * set the source or paint the path at once. The layer helpers take a shape as a callback, draw it
 * on a temporary Canvas the size of the target, blur that and paint it onto the target, so the
 * blur never touches what is already there. Cairo's fill and stroke clear the path, so a caller
 * that needs an outline twice builds it twice or uses a preserving call.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void setColour(cairo_t* cr, Colour colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void fillWithPattern(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this gives up just the creator's one.
    // The caller must not use the pattern afterwards.
    cairo_pattern_destroy(pattern);
}

void strokePath(cairo_t* cr, double lineWidth, Colour colour, double alpha) {
    setColour(cr, colour, alpha);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double radius) {
    // Without a new sub-path cairo_arc would draw a line from the current point to the start of
    // the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
}

void glassyDisc(cairo_t* cr, double cx, double cy, double radius) {
    circlePath(cr, cx, cy, radius);
    // The light sits up and left of the centre, by a third of the radius and a little more.
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - radius * 9 / 27, cy - radius * 10 / 27,
                                                        radius * 2 / 27, cx, cy, radius);
    cairo_pattern_add_color_stop_rgb(body, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(body, 0.5, 0.62, 0.88, 1);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.42, 0.36, 0.95);
    fillWithPattern(cr, body);
}

void roundedRect(cairo_t* cr, double x, double y, double width, double height, double radius) {
    // A radius above half the shorter side would make the corners overlap. A 40 by 20 box asked
    // for 30 gets 10, which gives fully round ends.
    const double r = std::min(radius, std::min(width, height) / 2);
    const double quarter = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    // The arcs run clockwise from the top right; cairo joins them with straight lines, which
    // become the sides.
    cairo_arc(cr, x + width - r, y + r, r, -quarter, 0);
    cairo_arc(cr, x + width - r, y + height - r, r, 0, quarter);
    cairo_arc(cr, x + r, y + height - r, r, quarter, 2 * quarter);
    cairo_arc(cr, x + r, y + r, r, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner,
              double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        // Outer and inner corners alternate, so five points take ten steps of 36 degrees. The last
        // term turns the first one upwards.
        const double angle = rotation + i * std::numbers::pi / points - std::numbers::pi / 2;
        const double radius = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

void radialGlow(cairo_t* cr, double cx, double cy, double radius, Colour colour, double alpha) {
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(gradient, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 0.35, colour.r, colour.g, colour.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(gradient, 1, colour.r, colour.g, colour.b, 0);
    cairo_save(cr);
    cairo_set_source(cr, gradient);
    // The path must be empty on entry: cairo_save does not set it aside, and the arc would join
    // onto it.
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(gradient);
}

void glow(Canvas& target, const PathFunction& shape, Colour colour, double alpha, double radius) {
    Canvas layer(target.width(), target.height());
    setColour(layer.cr(), colour);
    shape(layer.cr());
    cairo_fill(layer.cr());
    layer.blur(radius);
    layer.paintOnto(target.cr(), 0, 0, alpha);
}

void strokeGlow(Canvas& target, const PathFunction& shape, double lineWidth, Colour colour,
                double alpha, double radius) {
    Canvas layer(target.width(), target.height());
    setColour(layer.cr(), colour);
    cairo_set_line_width(layer.cr(), lineWidth);
    cairo_set_line_cap(layer.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(layer.cr(), CAIRO_LINE_JOIN_ROUND);
    shape(layer.cr());
    cairo_stroke(layer.cr());
    layer.blur(radius);
    layer.paintOnto(target.cr(), 0, 0, alpha);
}

void verticalGradient(cairo_t* cr, double top, double bottom, Colour upper, double upperAlpha,
                      Colour lower, double lowerAlpha) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(gradient, 0, upper.r, upper.g, upper.b, upperAlpha);
    cairo_pattern_add_color_stop_rgba(gradient, 1, lower.r, lower.g, lower.b, lowerAlpha);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

void dropShadow(Canvas& target, const PathFunction& shape, double dy, double radius, double alpha) {
    Canvas layer(target.width(), target.height());
    cairo_translate(layer.cr(), 0, dy);
    setColour(layer.cr(), palette::night);
    shape(layer.cr());
    cairo_fill(layer.cr());
    layer.blur(radius);
    layer.paintOnto(target.cr(), 0, 0, alpha);
}

void drawInDesignUnits(Canvas& layer, const PathFunction& draw) {
    cairo_t* cr = layer.cr();
    // The scale stays on the layer, so a second call on the same one would multiply it. On a 200
    // pixel layer a line of width 9 comes out 18 wide.
    cairo_scale(cr, layer.width() / 100.0, layer.height() / 100.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    draw(cr);
}
