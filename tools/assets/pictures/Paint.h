#pragma once

#include "Canvas.h"

#include <functional>

// A colour of the game's palette, channels 0..1.
struct Colour {
    double r;
    double g;
    double b;

    static constexpr Colour bytes(int red, int green, int blue) {
        return {red / 255.0, green / 255.0, blue / 255.0};
    }
    Colour mix(Colour other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
    }
};

namespace palette {
inline constexpr Colour white{1.0, 1.0, 1.0};
inline constexpr Colour pale = Colour::bytes(238, 244, 255);   // player pictures: tints stay true
inline constexpr Colour ice = Colour::bytes(170, 215, 255);    // glows of untinted cells
inline constexpr Colour cyan = Colour::bytes(80, 200, 255);    // interface highlight
inline constexpr Colour night = Colour::bytes(8, 12, 40);      // outlines, deep panels
inline constexpr Colour navy = Colour::bytes(20, 32, 84);      // panel bodies
inline constexpr Colour rim = Colour::bytes(160, 200, 255);    // panel rims
inline constexpr Colour violet = Colour::bytes(198, 108, 255); // electric
inline constexpr Colour gold = Colour::bytes(255, 200, 60);    // the ZORB
inline constexpr Colour amber = Colour::bytes(230, 130, 20);
} // namespace palette

using PathFunction = std::function<void(cairo_t*)>;

void setColour(cairo_t* cr, Colour colour, double alpha = 1.0);
// Fills the current path with the pattern, clears the path and lets go of the pattern.
void fillWithPattern(cairo_t* cr, cairo_pattern_t* pattern);
// Strokes the current path with the colour and line width, and clears the path.
void strokePath(cairo_t* cr, double lineWidth, Colour colour, double alpha = 1.0);
// A circle as a new sub-path of the current path.
void circlePath(cairo_t* cr, double cx, double cy, double radius);
// A cell's glassy body: a disc lit from its upper left, white through sky blue to violet.
void glassyDisc(cairo_t* cr, double cx, double cy, double radius);
void roundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);
// A star of the given number of points, the first pointing up (rotation in radians, clockwise).
void starPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner,
              double rotation = 0.0);
// A disc fading from alpha at the centre to nothing at radius.
void radialGlow(cairo_t* cr, double cx, double cy, double radius, Colour colour, double alpha);
// The shape, filled with colour, blurred by radius and painted under what follows.
void glow(Canvas& target, const PathFunction& shape, Colour colour, double alpha, double radius);
// The same for a stroked shape of the given line width.
void strokeGlow(Canvas& target, const PathFunction& shape, double lineWidth, Colour colour,
                double alpha, double radius);
// A vertical gradient between two colours over [top, bottom], as the current source.
void verticalGradient(cairo_t* cr, double top, double bottom, Colour upper, double upperAlpha,
                      Colour lower, double lowerAlpha);
// A soft dark shadow of the shape, offset by dy, drawn now.
void dropShadow(Canvas& target, const PathFunction& shape, double dy, double radius, double alpha);
// Runs draw on the layer scaled to 100 design units along each side, with round caps and joins.
void drawInDesignUnits(Canvas& layer, const PathFunction& draw);
