// Interface icons: white glyphs with a dark outline, so that they read on the dark buttons, on
// pale tiles and under a tint. Each is drawn in a 100-unit square scaled to its picture.
#include "ArtBook.h"
#include "Emoji.h"
#include "Paint.h"
#include "Typefaces.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// Draws a glyph in 100 design units into a layer, then outlines it onto the canvas.
void outlinedGlyph(Canvas& canvas, const std::function<void(cairo_t*)>& draw,
                   double outline = 4.0) {
    // The glyph gets its own layer because the outline is made from the layer's coverage:
    // overlapping parts share one outline, and erasing within a glyph can't touch what is already
    // on the canvas. The outline scales with the picture but is at least 1.2 pixels: 4 units give
    // 2.56 at 64 pixels wide, and 0.96 raised to 1.2 at 24.
    Canvas ink(canvas.width(), canvas.height());
    drawInDesignUnits(ink, draw);
    paintOutlined(canvas, ink, 0, 0, std::max(1.2, canvas.width() * outline / 100.0));
}

// Fills the current path and consumes it. White is just the default, and several glyphs pass
// another colour.
void fillWhite(cairo_t* cr, Colour colour = palette::white) {
    setColour(cr, colour);
    cairo_fill(cr);
}

void menuGlyph(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        // The bars start at 22, 44 and 66 with gaps of 10, and the last ends at 78, so the stack
        // is centred on 50.
        roundedRect(cr, 16, 22 + i * 22, 68, 12, 6);
    }
    fillWhite(cr);
}

void homeGlyph(cairo_t* cr) {
    const double points[][2] = {{50, 12}, {90, 48}, {78, 48}, {78, 86}, {58, 86}, {58, 62},
                                {42, 62}, {42, 86}, {22, 86}, {22, 48}, {10, 48}};
    for (const auto& point : points) {
        // With no current point, the first cairo_line_to acts as a move, so the path must be empty
        // when this starts.
        cairo_line_to(cr, point[0], point[1]);
    }
    cairo_close_path(cr);
    setColour(cr, palette::white);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void backGlyph(cairo_t* cr) {
    cairo_move_to(cr, 80, 50);
    cairo_line_to(cr, 24, 50);
    cairo_move_to(cr, 48, 24);
    cairo_line_to(cr, 22, 50);
    cairo_line_to(cr, 48, 76);
    strokePath(cr, 14, palette::white);
}

void helpGlyph(cairo_t* cr) {
    centredTextPath(cr, roundedTypeface(), "?", 92, 50, 50);
    fillWhite(cr);
}

// Adds a triangle pointing right to the path, its tip halfway between top and bottom. It paints
// nothing, so callers can collect several and stroke or fill them together.
void triangle(cairo_t* cr, double left, double top, double right, double bottom) {
    cairo_move_to(cr, left, top);
    cairo_line_to(cr, right, (top + bottom) / 2);
    cairo_line_to(cr, left, bottom);
    cairo_close_path(cr);
}

void nextGlyph(cairo_t* cr) {
    triangle(cr, 30, 16, 84, 84);
    setColour(cr, palette::white);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void doneGlyph(cairo_t* cr) {
    cairo_move_to(cr, 16, 54);
    cairo_line_to(cr, 40, 78);
    cairo_line_to(cr, 86, 24);
    strokePath(cr, 18, Colour::bytes(130, 245, 150));
}

void skipGlyph(cairo_t* cr, Colour colour) {
    triangle(cr, 12, 24, 44, 76);
    triangle(cr, 42, 24, 74, 76);
    setColour(cr, colour);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    roundedRect(cr, 76, 20, 13, 60, 5);
    fillWhite(cr, colour);
}

void lockGlyph(cairo_t* cr, Colour body) {
    cairo_new_sub_path(cr);
    // The arc from pi to 2 * pi passes over the top, from (31, 40) to (69, 40). Both legs end at
    // 52, below the body's top at 46, so the body painted next hides their ends.
    cairo_arc(cr, 50, 40, 19, pi, 2 * pi);
    cairo_line_to(cr, 69, 52);
    cairo_move_to(cr, 31, 52);
    cairo_line_to(cr, 31, 40);
    strokePath(cr, 11, Colour{0.86, 0.88, 0.94});
    roundedRect(cr, 18, 46, 64, 44, 11);
    verticalGradient(cr, 46, 90, palette::white, 1, body, 1);
    cairo_fill(cr);
    // The round hole and the slot below it are filled as one path. Two separate fills at 0.75
    // would show a darker patch where they overlap.
    circlePath(cr, 50, 63, 7);
    cairo_move_to(cr, 46, 64);
    cairo_line_to(cr, 54, 64);
    cairo_line_to(cr, 52, 78);
    cairo_line_to(cr, 48, 78);
    cairo_close_path(cr);
    setColour(cr, palette::night, 0.75);
    cairo_fill(cr);
}

void shareGlyph(cairo_t* cr, double scale) {
    cairo_save(cr);
    // Scales about the middle of the design square instead of its corner. At 0.8 the node at (70,
    // 24) moves to (66, 29.2), which leaves room for the badge's rim, while (50, 50) stays put.
    cairo_translate(cr, 50, 50);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -50, -50);
    cairo_move_to(cr, 70, 24);
    cairo_line_to(cr, 30, 50);
    cairo_line_to(cr, 70, 76);
    strokePath(cr, 9, palette::white);
    for (const auto& node : {std::pair{30.0, 50.0}, {70.0, 24.0}, {70.0, 76.0}}) {
        circlePath(cr, node.first, node.second, 14);
        fillWhite(cr);
    }
    cairo_restore(cr);
}

// A jigsaw piece with two knobs out and two notches in.
void puzzleGlyph(cairo_t* cr) {
    // The body and both knobs are filled as one path so that a single gradient runs through them.
    // The knobs' centres lie 6 outside the top and right edges.
    roundedRect(cr, 20, 26, 52, 52, 6);
    circlePath(cr, 46, 20, 12);
    circlePath(cr, 78, 52, 12);
    verticalGradient(cr, 8, 80, palette::white, 1, Colour::bytes(190, 225, 255), 1);
    cairo_fill(cr);
    // CLEAR erases what the next fill covers, cutting half circles into the left and bottom edges.
    // This relies on the glyph having its own layer, since on the finished picture it would also
    // cut through the background. OVER must be restored for later drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    circlePath(cr, 20, 52, 10);
    circlePath(cr, 46, 78, 10);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Two swords crossed.
void battleGlyph(cairo_t* cr) {
    for (const double turn : {pi / 4, -pi / 4}) {
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        // A sword is drawn along the x axis with its tip at (46, 0). The first turn of 225 degrees
        // sends the tip to about (17.5, 17.5). The second is 135 degrees with x mirrored, which
        // sends it to about (82.5, 17.5), so both blades point up.
        cairo_rotate(cr, turn + pi);
        cairo_scale(cr, turn > 0 ? 1 : -1, 1);
        cairo_move_to(cr, -24, -6);
        cairo_line_to(cr, 36, -6);
        cairo_line_to(cr, 46, 0);
        cairo_line_to(cr, 36, 6);
        cairo_line_to(cr, -24, 6);
        cairo_close_path(cr);
        fillWhite(cr);
        cairo_move_to(cr, -20, 0);
        cairo_line_to(cr, 36, 0);
        strokePath(cr, 2.5, Colour{0.7, 0.76, 0.88});
        roundedRect(cr, -30, -16, 7, 32, 3);
        fillWhite(cr, Colour::bytes(255, 210, 90));
        roundedRect(cr, -44, -4, 15, 8, 3);
        fillWhite(cr, Colour{0.8, 0.82, 0.9});
        circlePath(cr, -46, 0, 6);
        fillWhite(cr, Colour::bytes(255, 210, 90));
        cairo_restore(cr);
    }
}

// The ZORB as a small golden coin.
void coin(cairo_t* cr, double cx, double cy, double radius) {
    // The Z and the gradient are sized from the radius, so the coin can be placed at other scales.
    circlePath(cr, cx, cy, radius);
    cairo_pattern_t* gold =
        cairo_pattern_create_radial(cx - radius * 0.3, cy - radius * 0.35, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1, 0.96, 0.7);
    cairo_pattern_add_color_stop_rgb(gold, 0.6, 1, 0.78, 0.2);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.8, 0.45, 0.05);
    fillWithPattern(cr, gold);
    centredTextPath(cr, roundedTypeface(), "Z", radius * 1.3, cx, cy);
    fillWhite(cr, Colour::bytes(150, 80, 0));
}

void shopGlyph(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 38, 15, pi, 2 * pi);
    strokePath(cr, 7, palette::white);
    cairo_move_to(cr, 22, 36);
    cairo_line_to(cr, 78, 36);
    cairo_line_to(cr, 84, 88);
    cairo_line_to(cr, 16, 88);
    cairo_close_path(cr);
    // The gradient stays the source for both the stroke and the fill, so the thickened border
    // blends into the bag. The bag is painted after the handle and covers its feet.
    verticalGradient(cr, 36, 88, palette::white, 1, Colour::bytes(195, 220, 255), 1);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    coin(cr, 50, 63, 16);
}

void speakerGlyph(cairo_t* cr, bool on) {
    cairo_move_to(cr, 24, 40);
    cairo_line_to(cr, 36, 40);
    cairo_line_to(cr, 52, 26);
    cairo_line_to(cr, 52, 74);
    cairo_line_to(cr, 36, 60);
    cairo_line_to(cr, 24, 60);
    cairo_close_path(cr);
    setColour(cr, palette::white);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    if (on) {
        // The sound waves are quarter arcs around (54, 50), facing right. The speaker itself is
        // the same in both states, so switching the picture doesn't make it jump.
        for (const double radius : {12.0, 23.0}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 54, 50, radius, -pi / 4, pi / 4);
            strokePath(cr, 6, palette::white);
        }
    } else {
        cairo_move_to(cr, 62, 40);
        cairo_line_to(cr, 80, 60);
        cairo_move_to(cr, 80, 40);
        cairo_line_to(cr, 62, 60);
        strokePath(cr, 7, Colour::bytes(255, 130, 150));
    }
}

// The round dark button that the sound switch and the big icons sit on.
void drawBadge(Canvas& canvas, double radiusShare) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    // radiusShare is the part of the half width that the disc fills. At 0.92 and 100 pixels wide
    // the radius is 46, and the 4 wide rim centred on 44 ends flush with the disc's edge.
    const double radius = c * radiusShare;
    const PathFunction disc = [&](cairo_t* p) { circlePath(p, c, c, radius); };
    dropShadow(canvas, disc, canvas.width() * 0.03, canvas.width() * 0.04, 0.6);
    disc(cr);
    cairo_pattern_t* fill = cairo_pattern_create_radial(c, c - radius * 0.5, 0, c, c, radius);
    cairo_pattern_add_color_stop_rgba(fill, 0, 0.2, 0.32, 0.72, 0.95);
    cairo_pattern_add_color_stop_rgba(fill, 1, 0.06, 0.1, 0.3, 0.95);
    // Cairo takes its own reference to the pattern, and the function gives up its own at the end.
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    circlePath(cr, c, c, radius - canvas.width() * 0.02);
    strokePath(cr, canvas.width() * 0.04, palette::rim);
    cairo_pattern_destroy(fill);
}

void adGlyph(cairo_t* cr) {
    roundedRect(cr, 20, 26, 60, 44, 8);
    strokePath(cr, 7, palette::white);
    triangle(cr, 42, 37, 62, 59);
    setColour(cr, palette::white);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_move_to(cr, 38, 80);
    cairo_line_to(cr, 62, 80);
    strokePath(cr, 7, palette::white);
}

// A bulb whose glass is left plain: the step number is written on it, 10 units above the
// middle of the picture.
void hintGlyph(cairo_t* cr) {
    for (int i = 0; i < 5; ++i) {
        // The five rays run from 210 to 330 degrees in steps of 30, which is the upper side since
        // y grows downwards. They start 31 from the bulb's centre, 7 clear of its glass.
        const double angle = pi + pi / 6 + i * pi / 6;
        cairo_move_to(cr, 50 + 31 * std::cos(angle), 38 + 31 * std::sin(angle));
        cairo_line_to(cr, 50 + 39 * std::cos(angle), 38 + 39 * std::sin(angle));
    }
    strokePath(cr, 5, Colour::bytes(255, 225, 110));
    circlePath(cr, 50, 38, 24);
    fillWhite(cr, Colour::bytes(255, 252, 225));
    cairo_move_to(cr, 38, 56);
    cairo_line_to(cr, 62, 56);
    cairo_line_to(cr, 58, 68);
    cairo_line_to(cr, 42, 68);
    cairo_close_path(cr);
    fillWhite(cr, Colour::bytes(255, 252, 225));
    roundedRect(cr, 40, 69, 20, 6, 3);
    roundedRect(cr, 42, 77, 16, 6, 3);
    fillWhite(cr, Colour{0.78, 0.8, 0.88});
}

void oneMoreGlyph(cairo_t* cr) {
    circlePath(cr, 50, 50, 36);
    strokePath(cr, 4, Colour::bytes(255, 200, 240));
    centredTextPath(cr, roundedTypeface(), "+1", 48, 50, 50);
    fillWhite(cr);
}

void bombGlyph(cairo_t* cr) {
    cairo_move_to(cr, 58, 30);
    cairo_curve_to(cr, 62, 18, 72, 14, 80, 20);
    strokePath(cr, 5, Colour::bytes(230, 210, 170));
    circlePath(cr, 46, 58, 28);
    // The gradient's light spot is at (38, 48), the same place as the white highlight drawn below,
    // so the two must be moved together.
    cairo_pattern_t* shell = cairo_pattern_create_radial(38, 48, 2, 46, 58, 28);
    cairo_pattern_add_color_stop_rgb(shell, 0, 0.6, 0.64, 0.8);
    cairo_pattern_add_color_stop_rgb(shell, 1, 0.1, 0.12, 0.26);
    fillWithPattern(cr, shell);
    roundedRect(cr, 50, 26, 14, 12, 3);
    fillWhite(cr, Colour{0.75, 0.78, 0.88});
    circlePath(cr, 38, 48, 6);
    fillWhite(cr, Colour{1, 1, 1});
    starPath(cr, 82, 18, 6, 12, 5);
    fillWhite(cr, Colour::bytes(255, 210, 80));
}

// Taking a plain function pointer means that a lambda passed here can't capture anything. Glyphs
// with extra arguments are therefore wrapped in lambdas that fix those arguments as constants. The
// pointer is copied into the painter, so nothing refers back to this call.
void addGlyph(ArtBook& book, const std::string& name, void (*draw)(cairo_t*)) {
    book.add(name, [draw](Canvas& canvas) { outlinedGlyph(canvas, draw); });
}

// A big tile icon: a dark badge with a glyph on it.
void addBadgeGlyph(ArtBook& book, const std::string& name, void (*draw)(cairo_t*)) {
    book.add(name, [draw](Canvas& canvas) {
        // The badge must come first, as the glyph is laid over it.
        drawBadge(canvas, 0.92);
        outlinedGlyph(canvas, draw, 3.0);
    });
}

} // namespace

void addIconArt(ArtBook& book) {
    addGlyph(book, "icon_menu.png", menuGlyph);
    addGlyph(book, "icon_home.png", homeGlyph);
    addGlyph(book, "icon_back.png", backGlyph);
    addGlyph(book, "icon_help.png", helpGlyph);
    addGlyph(book, "icon_next.png", nextGlyph);
    addGlyph(book, "icon_done.png", doneGlyph);
    addGlyph(book, "icon_skipped.png",
             [](cairo_t* cr) { skipGlyph(cr, Colour::bytes(150, 205, 255)); });
    addGlyph(book, "icon_lock.png",
             [](cairo_t* cr) { lockGlyph(cr, Colour::bytes(190, 198, 220)); });
    book.add("icon_lock_big.png", [](Canvas& canvas) {
        const double c = canvas.width() / 2.0;
        radialGlow(canvas.cr(), c, c, c, palette::ice, 0.45);
        outlinedGlyph(
            canvas, [](cairo_t* cr) { lockGlyph(cr, Colour::bytes(170, 180, 210)); }, 2.5);
    });
    addGlyph(book, "icon_facebook.png", [](cairo_t* cr) { shareGlyph(cr, 1.0); });
    addGlyph(book, "puzzle_icon.png", puzzleGlyph);
    addGlyph(book, "battle_icon.png", battleGlyph);
    addGlyph(book, "shop_icon.png", shopGlyph);
    for (const bool on : {true, false}) {
        // The flag is captured by value because the loop variable is gone by the time a stored
        // painter runs. That capture also rules out addBadgeGlyph, so the badge and the glyph are
        // put together here, with a slightly smaller disc.
        book.add(on ? "sound_on.png" : "sound_off.png", [on](Canvas& canvas) {
            drawBadge(canvas, 0.86);
            outlinedGlyph(
                canvas, [on](cairo_t* cr) { speakerGlyph(cr, on); }, 3.0);
        });
    }
    addBadgeGlyph(book, "icon_ad_big.png", adGlyph);
    addBadgeGlyph(book, "icon_facebook_big.png", [](cairo_t* cr) { shareGlyph(cr, 0.8); });
    addBadgeGlyph(book, "icon_hint_big.png", hintGlyph);
    addBadgeGlyph(book, "icon_onemore_big.png", oneMoreGlyph);
    addBadgeGlyph(book, "icon_bomb_big.png", bombGlyph);
    addBadgeGlyph(book, "icon_skip_big.png", [](cairo_t* cr) { skipGlyph(cr, palette::white); });
}
