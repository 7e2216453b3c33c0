// Interface panels and buttons: rounded glass over the night backdrop. Entries that the
// screens tint (levels, seats, power-up tiles, yes and no) are drawn in neutral pale glass
// so that the tint decides their colour; the others carry the blue of the interface.
#include "ArtBook.h"
#include "Paint.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// The look of one slab, read by drawGlass. The upper and lower colours are the ends of a vertical
// gradient over the body, and their alphas let the backdrop and the shadow show through. The rim
// width is in canvas pixels and also decides how far the rim is inset.
struct Glass {
    Colour upper;
    double upperAlpha;
    Colour lower;
    double lowerAlpha;
    Colour rimColour;
    double rimAlpha;
    double rimWidth;
    double glowAlpha; // outer glow of the rim, 0 for none
};

constexpr Glass blueGlass{Colour::bytes(70, 120, 255),
                          0.42,
                          Colour::bytes(30, 50, 150),
                          0.5,
                          palette::rim,
                          0.95,
                          2.5,
                          0.0};
// The lit variants keep the same fields but raise the body's alphas, widen the rim from 2.5 to 3
// and set a glow alpha above 0, which turns on the extra glow pass in drawGlass.
constexpr Glass blueGlassLit{Colour::bytes(110, 180, 255),
                             0.62,
                             Colour::bytes(50, 90, 220),
                             0.7,
                             palette::white,
                             1.0,
                             3,
                             0.7};
constexpr Glass paleGlass{Colour::bytes(215, 228, 255),
                          0.36,
                          Colour::bytes(190, 210, 255),
                          0.16,
                          palette::white,
                          0.9,
                          2.5,
                          0.0};
constexpr Glass paleGlassLit{
    palette::white, 0.55, Colour::bytes(215, 228, 255), 0.32, palette::white, 1.0, 3, 0.7};

// A rounded glass slab: shadow, body, gloss on its upper half and a rim.
void drawGlass(Canvas& canvas, double x, double y, double w, double h, double radius,
               const Glass& glass) {
    cairo_t* cr = canvas.cr();
    // The outline is a callback because it is needed several times: on the shadow and glow layers,
    // for the body and for the clip. It captures by reference, which holds as long as it is not
    // kept beyond this call.
    const PathFunction shape = [&](cairo_t* p) { roundedRect(p, x, y, w, h, radius); };
    dropShadow(canvas, shape, 2, 3, 0.55);
    if (glass.glowAlpha > 0) {
        // The glow has to come before the body. Its stroke is centred on the outline, so with a
        // rim of 3 it is 6 wide and reaches 3 pixels outwards before the blur; the inner half
        // shines through the translucent body.
        strokeGlow(canvas, shape, glass.rimWidth + 3, palette::cyan, glass.glowAlpha, 3);
    }
    shape(cr);
    verticalGradient(cr, y, y + h, glass.upper, glass.upperAlpha, glass.lower, glass.lowerAlpha);
    cairo_fill(cr);
    // Gloss: a soft band of light over the upper part.
    cairo_save(cr);
    // The clip keeps the gloss within the rounded outline, and the restore below drops it again so
    // that the rim is not cut. For a slab 100 high the gloss ends 48 below the top, just where its
    // gradient has faded to 0.02.
    shape(cr);
    cairo_clip(cr);
    roundedRect(cr, x + 3, y + 3, w - 6, h * 0.45, radius * 0.8);
    verticalGradient(cr, y, y + h * 0.48, palette::white, 0.28, palette::white, 0.02);
    cairo_fill(cr);
    cairo_restore(cr);
    // A stroke lies half on either side of its path, so the path moves in by half the rim width
    // and the rim's outer edge meets the body's edge. A rim of 2.5 on a radius of 28 follows a
    // radius of 26.75.
    roundedRect(cr, x + glass.rimWidth / 2, y + glass.rimWidth / 2, w - glass.rimWidth,
                h - glass.rimWidth, radius - glass.rimWidth / 2);
    strokePath(cr, glass.rimWidth, glass.rimColour, glass.rimAlpha);
}

// A list entry of the given size with a margin for its shadow.
void drawEntry(Canvas& canvas, const Glass& glass, double radius) {
    // The slab leaves 3 pixels at either side, 2 above and 5 below, where the shadow falls 2
    // pixels down and spreads by its blur.
    drawGlass(canvas, 3, 2, canvas.width() - 6, canvas.height() - 7, radius, glass);
}

// The header bar: a deep panel along the top with a bright lower rim, which takes the
// player's colour in battle.
void drawMenuBar(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    // The lowest 10 pixels stay outside the bar for its shadow and the glow of the rim. Everything
    // below measures from this edge, not from the canvas height.
    const double body = canvas.height() - 10;
    Canvas shadow(canvas.width(), canvas.height());
    // The shadow reaches 2 pixels below the bar before it is blurred, so a dark band remains
    // visible under the edge once the bar covers the rest.
    cairo_rectangle(shadow.cr(), 0, 0, w, body + 2);
    setColour(shadow.cr(), palette::night);
    cairo_fill(shadow.cr());
    shadow.blur(4);
    shadow.paintOnto(cr, 0, 0, 0.7);
    cairo_rectangle(cr, 0, 0, w, body);
    verticalGradient(cr, 0, body, Colour::bytes(14, 22, 66), 0.97, Colour::bytes(30, 48, 120),
                     0.95);
    cairo_fill(cr);
    // A sheen that starts at nothing, 45 percent of the way down, and grows to 0.12 at the lower
    // edge. Starting from zero alpha avoids a visible step where the rectangle begins.
    cairo_rectangle(cr, 0, body * 0.45, w, body * 0.55);
    verticalGradient(cr, body * 0.45, body, palette::white, 0.0, palette::white, 0.12);
    cairo_fill(cr);
    const PathFunction rimLine = [&](cairo_t* p) {
        cairo_move_to(p, 0, body - 1);
        cairo_line_to(p, w, body - 1);
    };
    strokeGlow(canvas, rimLine, 5, palette::white, 0.9, 3);
    // The glow drew its line on a separate layer, so the sharp line needs its path built on the
    // canvas itself. At 2.5 wide around body - 1 it ends a quarter of a pixel below the bar.
    rimLine(cr);
    strokePath(cr, 2.5, palette::white);
}

// The round button behind header and entry icons.
void drawIconButton(Canvas& canvas, bool lit) {
    cairo_t* cr = canvas.cr();
    // Centre and radius both come from the width, so the canvas has to be square. The 4 pixels
    // left around the disc hold the glow or the shadow.
    const double c = canvas.width() / 2.0;
    const double radius = c - 4;
    const PathFunction disc = [&](cairo_t* p) { circlePath(p, c, c, radius); };
    if (lit) {
        // Also laid over an icon as a pulsing glow: the middle stays see-through.
        strokeGlow(canvas, disc, 6, palette::cyan, 1.0, 3);
        disc(cr);
        // The fill rises from alpha 0.15 in the middle to 0.55 at the edge, and no shadow is drawn
        // in this branch, since it would darken the see-through middle.
        cairo_pattern_t* fill = cairo_pattern_create_radial(c, c, 0, c, c, radius);
        cairo_pattern_add_color_stop_rgba(fill, 0, 0.45, 0.8, 1, 0.15);
        cairo_pattern_add_color_stop_rgba(fill, 1, 0.45, 0.8, 1, 0.55);
        fillWithPattern(cr, fill);
        circlePath(cr, c, c, radius - 1.5);
        strokePath(cr, 3, palette::white);
        return;
    }
    dropShadow(canvas, disc, 2, 2.5, 0.6);
    disc(cr);
    // The inner circle of the gradient sits half a radius above the centre while the outer one
    // matches the disc, so the button looks lit from above.
    cairo_pattern_t* fill = cairo_pattern_create_radial(c, c - radius * 0.5, 0, c, c, radius);
    cairo_pattern_add_color_stop_rgba(fill, 0, 0.2, 0.32, 0.72, 1);
    cairo_pattern_add_color_stop_rgba(fill, 1, 0.07, 0.11, 0.3, 1);
    fillWithPattern(cr, fill);
    cairo_save(cr);
    disc(cr);
    cairo_clip(cr);
    // The gloss is an ellipse, made as a circle under a flattened y axis. Dividing the centre's y
    // by 0.6 cancels the scale, so it lands 0.45 radius above the middle, 0.75 radius wide and
    // 0.45 high to either side. Cairo keeps the finished path through the restore but drops the
    // scale, so the gradient after it is given in plain canvas units.
    cairo_scale(cr, 1, 0.6);
    circlePath(cr, c, (c - radius * 0.45) / 0.6, radius * 0.75);
    cairo_restore(cr);
    verticalGradient(cr, c - radius, c, palette::white, 0.3, palette::white, 0.0);
    cairo_fill(cr);
    circlePath(cr, c, c, radius - 1.25);
    strokePath(cr, 2.5, palette::rim);
}

// The plate behind a menu entry's icon.
void drawIconPlate(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    // On a canvas 100 wide the disc has radius 45. The rim then covers 42 to 45 and the faint
    // inner ring lies at 37, leaving a dark gap between the two.
    const double radius = c - 5;
    const PathFunction disc = [&](cairo_t* p) { circlePath(p, c, c, radius); };
    strokeGlow(canvas, disc, 5, palette::cyan, 0.8, 3);
    disc(cr);
    cairo_pattern_t* fill = cairo_pattern_create_radial(c, c - radius * 0.4, 0, c, c, radius);
    cairo_pattern_add_color_stop_rgba(fill, 0, 0.14, 0.24, 0.6, 1);
    cairo_pattern_add_color_stop_rgba(fill, 1, 0.03, 0.05, 0.2, 1);
    fillWithPattern(cr, fill);
    circlePath(cr, c, c, radius - 1.5);
    strokePath(cr, 3, palette::rim);
    circlePath(cr, c, c, radius - 8);
    strokePath(cr, 1.5, palette::cyan, 0.3);
}

// A progress ring, lit from cyan at twelve o'clock round to violet; a radial progress display
// uncovers it clockwise.
void drawProgressRing(Canvas& canvas, double thickness) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    // The radius is that of the band's middle line. With a width of 100 and a thickness of 16 it
    // is 37, so the band ends at 45 and 5 pixels remain for the glow.
    const double radius = c - thickness / 2 - 5;
    const PathFunction ring = [&](cairo_t* p) { circlePath(p, c, c, radius); };
    strokeGlow(canvas, ring, thickness, palette::cyan, 0.8, 4);
    cairo_set_line_width(cr, thickness);
    const int steps = 120;
    // The change of colour round the ring is built from 120 arcs of 3 degrees, each in one flat
    // tone. Step 0 starts at twelve o'clock, step 30 at three, and step 60 at six with an even mix
    // of cyan and violet.
    for (int i = 0; i < steps; ++i) {
        const double from = -pi / 2 + i * 2 * pi / steps;
        const Colour tone = palette::cyan.mix(palette::violet, static_cast<double>(i) / steps);
        cairo_new_sub_path(cr);
        // The extra 0.01 radian makes neighbours overlap, as antialiased ends that merely touch
        // would show thin seams. This counts on cairo's default butt caps: round ones would push
        // each arc far over the one before.
        cairo_arc(cr, c, c, radius, from, from + 2 * pi / steps + 0.01);
        setColour(cr, tone);
        cairo_stroke(cr);
    }
    // A thin highlight towards the outside of the band. At thickness 16 it is 4 wide and 3.52
    // beyond the middle line, so it ends 5.52 out and stays inside the band's 8.
    cairo_set_line_width(cr, thickness * 0.25);
    circlePath(cr, c, c, radius + thickness * 0.22);
    setColour(cr, palette::white, 0.45);
    cairo_stroke(cr);
}

// The panel of every window: a deep blue frame with a pale rim. Its middle and edges are even,
// so that it stretches to any size through nine slices.
void drawWindow(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // With a margin of 3 and a radius of 22 the corner curves end 25 pixels from the canvas edge.
    // Slice borders must lie at least that far in, or the curves would be stretched.
    const PathFunction panel = [&](cairo_t* p) { roundedRect(p, 3, 3, w - 6, h - 6, 22); };
    strokeGlow(canvas, panel, 4, palette::cyan, 0.6, 2);
    panel(cr);
    setColour(cr, Colour::bytes(16, 26, 72), 1);
    cairo_fill(cr);
    // The inset is the panel's 3 plus half the rim width, and the radius shrinks by the same 1.5,
    // so the rim covers the panel's outermost 3 pixels and runs parallel to its edge.
    roundedRect(cr, 4.5, 4.5, w - 9, h - 9, 20.5);
    strokePath(cr, 3, palette::rim);
    roundedRect(cr, 8, 8, w - 16, h - 16, 17);
    strokePath(cr, 1.5, palette::white, 0.12);
}

// The pale title bar of a window; its title is written in black.
void drawWindowTitle(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRect(cr, 1, 1, w - 2, h - 2, 11);
    verticalGradient(cr, 1, h - 1, palette::white, 1, Colour::bytes(190, 212, 255), 1);
    // Preserving the path lets the stroke follow the very outline that was filled. The inset of 1
    // leaves room for the outer half of that stroke.
    cairo_fill_preserve(cr);
    strokePath(cr, 1.5, palette::white);
}

// A caption button, stretched through nine slices.
void drawCaptionButton(Canvas& canvas, bool pushed) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // The body runs from 2 to h - 4, which is also the span of the gradients below. The 4 pixels
    // under it take the shadow. Both states share this outline, so pushing the button does not
    // move its edge.
    const PathFunction body = [&](cairo_t* p) { roundedRect(p, 3, 2, w - 6, h - 6, 16); };
    dropShadow(canvas, body, 2, 2, 0.6);
    body(cr);
    if (pushed) {
        verticalGradient(cr, 2, h - 4, Colour::bytes(140, 215, 255), 1, Colour::bytes(60, 130, 245),
                         1);
    } else {
        verticalGradient(cr, 2, h - 4, Colour::bytes(80, 165, 255), 1, Colour::bytes(34, 78, 205),
                         1);
    }
    cairo_fill(cr);
    // The pushed state has a brighter body, so its gloss is weaker, 0.2 against 0.32.
    roundedRect(cr, 6, 5, w - 12, (h - 6) * 0.42, 12);
    verticalGradient(cr, 5, h * 0.45, palette::white, pushed ? 0.2 : 0.32, palette::white, 0.04);
    cairo_fill(cr);
    // These numbers are the body's own, moved in by half of the 2.5 rim: 3 and 2 become 4.25 and
    // 3.25, and the radius 16 becomes 14.75. Change them together with the body.
    roundedRect(cr, 4.25, 3.25, w - 8.5, h - 8.5, 14.75);
    strokePath(cr, 2.5, pushed ? palette::white : palette::rim);
}

// The tutorial's text box: dark glass with a pale rim, stretched through nine slices.
void drawTextBox(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRect(cr, 2, 2, w - 4, h - 4, 14);
    setColour(cr, Colour::bytes(6, 10, 36), 0.9);
    cairo_fill(cr);
    // One pixel inside the fill's outline, a stroke of 2 covers exactly the fill's outer edge,
    // from 2 to 4.
    roundedRect(cr, 3, 3, w - 6, h - 6, 13);
    strokePath(cr, 2, palette::rim, 0.9);
}

// Adds two separate diagonals to the path and leaves caps, colour and stroking to the caller. The
// arms end on the corners of a square with sides of twice half, before the caps lengthen them.
void drawCross(cairo_t* cr, double cx, double cy, double half) {
    cairo_move_to(cr, cx - half, cy - half);
    cairo_line_to(cr, cx + half, cy + half);
    cairo_move_to(cr, cx + half, cy - half);
    cairo_line_to(cr, cx - half, cy + half);
}

void drawCloseButton(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    const double radius = c - 4;
    const PathFunction disc = [&](cairo_t* p) { circlePath(p, c, c, radius); };
    dropShadow(canvas, disc, 2, 2, 0.6);
    disc(cr);
    verticalGradient(cr, c - radius, c + radius, Colour::bytes(255, 120, 140), 1,
                     Colour::bytes(196, 32, 78), 1);
    cairo_fill(cr);
    circlePath(cr, c, c, radius - 1.25);
    strokePath(cr, 2.5, palette::white);
    // Cairo reads the cap when it strokes, so it may be set before the path is built. Without it
    // the arms would end in square cuts.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    drawCross(cr, c, c, radius * 0.38);
    strokePath(cr, 4.5, palette::white);
}

// A round glass button with a circular arrow.
void drawReplay(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    const double radius = c - 4;
    // A square slab whose radius is half its side comes out as a circle.
    drawGlass(canvas, c - radius, c - radius, 2 * radius, 2 * radius, radius, blueGlass);
    const double arc = radius * 0.5;
    const PathFunction arrow = [&](cairo_t* p) {
        cairo_new_sub_path(p);
        // Cairo's angles grow clockwise here, as y points down. The arc runs from -63 to 234
        // degrees, which is 297 degrees of turn and leaves a gap of 63 near the top.
        cairo_arc(p, c, c, arc, -pi * 0.35, pi * 1.3);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    arrow(cr);
    // The dark pass is 9 wide and the white one 5.5, so a soft edge of 1.75 remains on both sides
    // and keeps the arrow readable on the glass.
    strokePath(cr, 9, palette::night, 0.5);
    arrow(cr);
    strokePath(cr, 5.5, palette::white);
    // The arrow head at the start of the arc, pointing clockwise.
    const double angle = -pi * 0.35;
    const double hx = c + arc * std::cos(angle);
    const double hy = c + arc * std::sin(angle);
    // The offsets are fixed pixels while the arc grows with the canvas, so a canvas of another
    // size changes the proportion of head to arc.
    cairo_move_to(cr, hx + 9, hy - 2);
    cairo_line_to(cr, hx - 3, hy - 11);
    cairo_line_to(cr, hx - 4, hy + 6);
    cairo_close_path(cr);
    setColour(cr, palette::white);
    cairo_fill(cr);
}

// A wide button with an arrow pointing left or right.
void drawArrowButton(Canvas& canvas, bool forward) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    const Glass glass = forward ? Glass{Colour::bytes(120, 240, 190),
                                        0.95,
                                        Colour::bytes(20, 170, 130),
                                        0.95,
                                        palette::white,
                                        1.0,
                                        2.5,
                                        0.0}
                                : blueGlass;
    // Half the slab's height as radius turns its two ends into half circles.
    drawGlass(canvas, 3, 3, w - 6, h - 8, (h - 8) / 2, glass);
    const double cx = w / 2;
    // The slab spans 3 to h - 5, so its middle lies one pixel above the canvas middle.
    const double cy = (h - 2) / 2;
    const double d = forward ? 1 : -1;
    // The sign d mirrors the arrow about cx: forward puts the tip at cx + 14, back at cx - 14. The
    // shaft stops 2 pixels short of the tip so that its round cap does not stick out past the
    // head.
    const PathFunction arrow = [&](cairo_t* p) {
        cairo_move_to(p, cx - d * 14, cy);
        cairo_line_to(p, cx + d * 12, cy);
        cairo_move_to(p, cx + d * 1, cy - 13);
        cairo_line_to(p, cx + d * 14, cy);
        cairo_line_to(p, cx + d * 1, cy + 13);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    arrow(cr);
    strokePath(cr, 10, palette::night, 0.45);
    arrow(cr);
    strokePath(cr, 6, palette::white);
}

// Yes and no: pale glass with a big mark, tinted green and red by the window.
void drawAnswer(Canvas& canvas, bool yes) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    drawGlass(canvas, 4, 3, w - 8, h - 9, 22, paleGlassLit);
    const double cx = w / 2;
    // The slab reaches from 3 to h - 6, and this is its middle.
    const double cy = (h - 3) / 2;
    // Both marks are 34 pixels high, from 17 above cy to 17 below, so yes and no look equally big.
    // The stroke of 15 under one of 10 leaves a dark edge of 2.5, which sets the white mark off
    // from the pale glass.
    const PathFunction mark = [&](cairo_t* p) {
        if (yes) {
            cairo_move_to(p, cx - 22, cy + 1);
            cairo_line_to(p, cx - 6, cy + 17);
            cairo_line_to(p, cx + 24, cy - 17);
        } else {
            drawCross(p, cx, cy, 17);
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    mark(cr);
    strokePath(cr, 15, palette::night, 0.55);
    mark(cr);
    strokePath(cr, 10, palette::white);
}

// A power-up tile: the tinted lower part and the white plate with the price on top of it.
void drawTileContent(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    const double r = 14;
    cairo_new_sub_path(cr);
    // The top corners stay square, because the plate from drawTileTop has a square lower edge to
    // meet them. Cairo adds the right side and the bottom as it joins the arcs, and closing the
    // path adds the left side.
    cairo_move_to(cr, 1, 0);
    cairo_line_to(cr, w - 1, 0);
    cairo_arc(cr, w - 1 - r, h - 1 - r, r, 0, pi / 2);
    cairo_arc(cr, 1 + r, h - 1 - r, r, pi / 2, pi);
    cairo_close_path(cr);
    verticalGradient(cr, 0, h, palette::white, 1, Colour{0.78, 0.78, 0.8}, 1);
    cairo_fill_preserve(cr);
    strokePath(cr, 2, palette::white);
    radialGlow(cr, w / 2, h * 0.45, h * 0.5, palette::white, 0.7);
}

void drawTileTop(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    const double r = 14;
    cairo_new_sub_path(cr);
    // The counterpart of drawTileContent: round above with the same radius and side inset, square
    // below, so the sides of the two line up.
    cairo_arc(cr, 1 + r, 1 + r, r, pi, 1.5 * pi);
    cairo_arc(cr, w - 1 - r, 1 + r, r, 1.5 * pi, 2 * pi);
    cairo_line_to(cr, w - 1, h);
    cairo_line_to(cr, 1, h);
    cairo_close_path(cr);
    verticalGradient(cr, 0, h, palette::white, 1, Colour::bytes(226, 232, 244), 1);
    cairo_fill(cr);
    // The line is 2 wide and centred one pixel above the edge, so it fills the last two pixel rows
    // and divides the plate from the part under it.
    cairo_move_to(cr, 1, h - 1);
    cairo_line_to(cr, w - 1, h - 1);
    strokePath(cr, 2, Colour::bytes(150, 160, 185));
}

// Board preview cells on a 68-unit pitch; the corner cell is drawn as the top-right corner
// and turned by the screen for the other three.
void drawPreviewCell(Canvas& canvas, bool corner) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    roundedRect(cr, 4, 4, w - 8, w - 8, 11);
    setColour(cr, palette::navy, 0.85);
    cairo_fill_preserve(cr);
    strokePath(cr, 2, palette::rim, 0.75);
    radialGlow(cr, w / 2, w / 2, 9, palette::ice, 0.8);
    if (corner) {
        // A bright bracket over the rim marks the board's corner.
        const PathFunction bracket = [&](cairo_t* p) {
            cairo_move_to(p, w - 32, 5);
            // The arc's centre is 16 from the top and right edges and its radius is 11, so it
            // meets both straight arms 5 pixels in. With a width of 68 the bracket goes from (36,
            // 5) to (52, 5), round to (63, 16) and down to (63, 32).
            cairo_line_to(p, w - 16, 5);
            cairo_arc(p, w - 16, 16, 11, -pi / 2, 0);
            cairo_line_to(p, w - 5, 32);
        };
        strokeGlow(canvas, bracket, 6, palette::cyan, 1.0, 2);
        bracket(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokePath(cr, 3.5, palette::white);
    }
}

// A blocking cell on a board preview, in the colour the board gives its walls.
void drawPreviewWall(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const Colour wall = Colour::bytes(255, 175, 117);
    roundedRect(cr, 3, 3, w - 6, w - 6, 9);
    // Mixing towards white above and night below gives the wall a raised look while it keeps its
    // hue. The blue channel of 117, for example, becomes about 165 at the top.
    verticalGradient(cr, 3, w - 3, wall.mix(palette::white, 0.35), 1, wall.mix(palette::night, 0.3),
                     1);
    cairo_fill_preserve(cr);
    strokePath(cr, 2, palette::white, 0.9);
    const double face = w * 0.25;
    cairo_save(cr);
    roundedRect(cr, face, face, w - 2 * face, w - 2 * face, 4);
    // The clip keeps its path, so the same square is filled next. It also trims the diagonals,
    // which start on the square's sharp corners and would otherwise poke out past the rounded
    // ones.
    cairo_clip_preserve(cr);
    setColour(cr, wall.mix(palette::night, 0.15));
    cairo_fill(cr);
    cairo_move_to(cr, face, face);
    cairo_line_to(cr, w - face, w - face);
    cairo_move_to(cr, w - face, face);
    cairo_line_to(cr, face, w - face);
    strokePath(cr, 3, palette::white, 0.8);
    cairo_restore(cr);
}

} // namespace

// Ties picture names to drawing functions that take their measures from the Canvas they are given.
// A function with further parameters is wrapped in a lambda that fixes them. The normal and pushed
// versions of a list entry use the same corner radius, so that swapping them changes the light and
// not the shape; keep both in step when changing one.
void addPanelArt(ArtBook& book) {
    book.add("menu_bar.png", drawMenuBar);
    book.add("icon_button_normal.png", [](Canvas& c) { drawIconButton(c, false); });
    book.add("icon_button_pushed.png", [](Canvas& c) { drawIconButton(c, true); });
    book.add("main_menu_icon.png", drawIconPlate);
    book.add("main_progress.png", [](Canvas& c) { drawProgressRing(c, 16); });
    book.add("icon_progress.png", [](Canvas& c) { drawProgressRing(c, 7); });
    book.add("menu_item_normal.png", [](Canvas& c) { drawEntry(c, blueGlass, 28); });
    book.add("menu_item_pushed.png", [](Canvas& c) { drawEntry(c, blueGlassLit, 28); });
    book.add("pack_item_normal.png", [](Canvas& c) { drawEntry(c, blueGlass, 22); });
    book.add("pack_item_pushed.png", [](Canvas& c) { drawEntry(c, blueGlassLit, 22); });
    book.add("level_item_normal.png", [](Canvas& c) { drawEntry(c, paleGlass, 18); });
    book.add("level_item_pushed.png", [](Canvas& c) { drawEntry(c, paleGlassLit, 18); });
    book.add("player_item_normal.png", [](Canvas& c) { drawEntry(c, paleGlass, 22); });
    book.add("player_item_pushed.png", [](Canvas& c) { drawEntry(c, paleGlassLit, 22); });
    book.add("window.png", drawWindow);
    book.add("window_title.png", drawWindowTitle);
    book.add("button_normal.png", [](Canvas& c) { drawCaptionButton(c, false); });
    book.add("button_pushed.png", [](Canvas& c) { drawCaptionButton(c, true); });
    book.add("text_box.png", drawTextBox);
    book.add("close_button.png", drawCloseButton);
    book.add("icon_replay.png", drawReplay);
    book.add("next_button.png", [](Canvas& c) { drawArrowButton(c, true); });
    book.add("back_button.png", [](Canvas& c) { drawArrowButton(c, false); });
    book.add("yes.png", [](Canvas& c) { drawAnswer(c, true); });
    book.add("no.png", [](Canvas& c) { drawAnswer(c, false); });
    book.add("bonus_item_content.png", drawTileContent);
    book.add("bonus_item_top.png", drawTileTop);
    book.add("grid_empty.png", [](Canvas& c) { drawPreviewCell(c, false); });
    book.add("grid_empty_corner.png", [](Canvas& c) { drawPreviewCell(c, true); });
    book.add("grid_wall.png", drawPreviewWall);
}
