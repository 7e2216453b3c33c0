// The game's emblems: the title logo of the main menu, the ZORB coin, the trophy, the rank
// medals of the win window, and the maker's logo of the splash screen.
#include "ArtBook.h"
#include "Emoji.h"
#include "Paint.h"
#include "Typefaces.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// The ZORB: a glowing golden orb marked with a Z.
void drawZorb(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The one centre value serves both axes, so the picture must be square. Everything else is a
    // share of the width, through c, radius or k, which lets the same painter fill the small and
    // the big icon. At 100 pixels wide, c is 50, the radius 40 and k is 1.
    const double c = canvas.width() / 2.0;
    const double radius = c * 0.8;
    const double k = canvas.width() / 100.0;
    radialGlow(cr, c, c, c, palette::gold, 0.55);
    circlePath(cr, c, c, radius);
    cairo_pattern_t* body = cairo_pattern_create_radial(c - radius * 0.35, c - radius * 0.4,
                                                        radius * 0.05, c, c, radius);
    cairo_pattern_add_color_stop_rgb(body, 0, 1, 0.97, 0.75);
    cairo_pattern_add_color_stop_rgb(body, 0.55, 1, 0.76, 0.16);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.72, 0.36, 0.02);
    fillWithPattern(cr, body);
    circlePath(cr, c, c, radius * 0.78);
    strokePath(cr, 2.5 * k, Colour::bytes(150, 72, 0), 0.45);
    // The letter is stroked first and filled afterwards: the fill covers the inner half of the
    // stroke, leaving a brown border of 2.5k outside the letter. cairo_stroke consumes the path,
    // so the letter has to be built again.
    centredTextPath(cr, roundedTypeface(), "Z", radius * 1.15, c, c + k);
    setColour(cr, Colour::bytes(140, 64, 0));
    cairo_set_line_width(cr, 5 * k);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    centredTextPath(cr, roundedTypeface(), "Z", radius * 1.15, c, c + k);
    setColour(cr, Colour::bytes(255, 250, 225));
    cairo_fill(cr);
    circlePath(cr, c, c, radius - 1.5 * k);
    strokePath(cr, 3 * k, Colour::bytes(255, 236, 160));
    cairo_save(cr);
    cairo_translate(cr, c - radius * 0.38, c - radius * 0.5);
    cairo_scale(cr, 1, 0.55);
    radialGlow(cr, 0, 0, radius * 0.4, palette::white, 0.85);
    cairo_restore(cr);
}

// A trophy in pale silver; the battle end window tints it to the winner's colour.
void drawTrophy(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    // The horizontal centre follows the canvas, but heights and sizes are fixed pixels, with the
    // base ending at 138.
    const double cx = w / 2;
    radialGlow(cr, cx, 62, 66, palette::white, 0.45);
    const Colour light = palette::white;
    const Colour shade = Colour{0.6, 0.62, 0.7};
    // Handles.
    for (const double side : {-1.0, 1.0}) {
        // cairo_arc joins its start to the current point with a line, hence the new sub-path.
        // Angles grow clockwise on screen: -pi/2 to pi/2 is the right half circle, pi/2 to 3pi/2
        // the left. The cup comes later and is painted over the handles where they meet.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * 40, 44, 16, side > 0 ? -pi / 2 : pi / 2,
                  side > 0 ? pi / 2 : 3 * pi / 2);
        setColour(cr, palette::night, 0.5);
        cairo_set_line_width(cr, 11);
        cairo_stroke_preserve(cr);
        strokePath(cr, 6, Colour{0.85, 0.87, 0.93});
    }
    const PathFunction cup = [&](cairo_t* p) {
        cairo_move_to(p, cx - 44, 18);
        cairo_line_to(p, cx + 44, 18);
        cairo_curve_to(p, cx + 44, 68, cx + 26, 88, cx + 8, 94);
        cairo_line_to(p, cx + 8, 110);
        cairo_line_to(p, cx - 8, 110);
        cairo_line_to(p, cx - 8, 94);
        cairo_curve_to(p, cx - 26, 88, cx - 44, 68, cx - 44, 18);
        cairo_close_path(p);
    };
    cup(cr);
    setColour(cr, palette::night, 0.55);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* metal = cairo_pattern_create_linear(cx - 44, 0, cx + 44, 0);
    cairo_pattern_add_color_stop_rgb(metal, 0, shade.r, shade.g, shade.b);
    cairo_pattern_add_color_stop_rgb(metal, 0.35, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(metal, 1, shade.r * 0.85, shade.g * 0.85, shade.b * 0.9);
    fillWithPattern(cr, metal);
    // The cup's opening is a circle squashed to a quarter of its height. Its centre is divided by
    // 0.25 so that scaling brings it back to 18: 72 * 0.25. Cairo transforms points as they are
    // added, so the ellipse survives the restore before the fill.
    cairo_save(cr);
    cairo_scale(cr, 1, 0.25);
    circlePath(cr, cx, 18 / 0.25, 44);
    cairo_restore(cr);
    setColour(cr, Colour{0.5, 0.52, 0.6});
    cairo_fill(cr);
    starPath(cr, cx, 50, 5, 16, 7);
    setColour(cr, palette::white);
    cairo_fill_preserve(cr);
    strokePath(cr, 2, palette::night, 0.35);
    roundedRect(cr, cx - 34, 112, 68, 26, 6);
    setColour(cr, palette::night, 0.55);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    verticalGradient(cr, 112, 138, light, 1, shade, 1);
    cairo_fill(cr);
    roundedRect(cr, cx - 22, 118, 44, 10, 3);
    setColour(cr, shade, 0.9);
    cairo_fill(cr);
}

// One medal: name is the picture's name in the book, tone colours the rim, the glow and part of
// the disc, and stars runs from 0 to 3.
struct Rank {
    const char* name;
    char32_t emoji;
    Colour tone;
    int stars;
};

// A rank medal: a dark disc with a rim in the rank's colour, its emoji, and up to three stars.
void drawRank(Canvas& canvas, const Rank& rank) {
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() / 2.0;
    const double cy = 90;
    const double radius = 76;
    radialGlow(cr, cx, cy, radius + 14, rank.tone, 0.6);
    circlePath(cr, cx, cy, radius);
    cairo_pattern_t* fill = cairo_pattern_create_radial(cx, cy - radius * 0.4, 0, cx, cy, radius);
    const Colour inner = rank.tone.mix(palette::navy, 0.55);
    cairo_pattern_add_color_stop_rgb(fill, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, palette::night.r, palette::night.g, palette::night.b);
    fillWithPattern(cr, fill);
    circlePath(cr, cx, cy, radius - 4);
    strokePath(cr, 8, rank.tone);
    circlePath(cr, cx, cy, radius - 12);
    strokePath(cr, 1.5, palette::white, 0.35);
    drawEmoji(canvas, rank.emoji, cx, cy - 2, 104, EmojiLook::Colour);
    for (int i = 0; i < rank.stars; ++i) {
        // Stars stand 36 apart and are centred as a group: three at -36, 0 and 36 from cx, two at
        // -18 and 18, one at 0. With no stars the loop doesn't run.
        const double x = cx + (i - (rank.stars - 1) / 2.0) * 36;
        // A row of three is arched, the outer two at 176 and the middle one at 170. One or two
        // stars sit at 170.
        const double y = 176 - (rank.stars == 3 && i != 1 ? 0 : 6);
        starPath(cr, x, y, 5, 17, 7.5);
        setColour(cr, palette::night, 0.6);
        cairo_set_line_width(cr, 4);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        verticalGradient(cr, y - 17, y + 14, Colour::bytes(255, 246, 170), 1, palette::amber, 1);
        cairo_fill(cr);
    }
}

// A cell bursting: the logo's emblem, with its four shots flying off.
void drawEmblem(Canvas& canvas, double cx, double cy) {
    cairo_t* cr = canvas.cr();
    // Right, down, left, up: the downward and upward shots stay clear of the title and the top.
    constexpr double reach[] = {62, 40, 62, 42};
    for (int i = 0; i < 4; ++i) {
        // The angle must step in the order of reach. Cairo's y grows downwards, so i = 1 gives (0,
        // 1), which is down, and i = 3 gives up.
        const double angle = i * pi / 2;
        const double dx = std::cos(angle);
        const double dy = std::sin(angle);
        const double length = reach[i];
        const PathFunction trail = [&](cairo_t* p) {
            cairo_move_to(p, cx + dx * 34, cy + dy * 34);
            cairo_line_to(p, cx + dx * length, cy + dy * length);
        };
        strokeGlow(canvas, trail, 8, palette::cyan, 1.0, 4);
        trail(cr);
        setColour(cr, palette::white);
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // The tip's glow spans 10 around a point 2 past the trail. For the logo's upward shot that
        // reaches y = 55 - 44 - 10 = 1, just inside the picture, so a longer reach or a higher
        // centre would cut it off.
        radialGlow(cr, cx + dx * (length + 2), cy + dy * (length + 2), 10, palette::white, 1.0);
    }
    radialGlow(cr, cx, cy, 46, palette::cyan, 0.8);
    glassyDisc(cr, cx, cy, 27);
}

// The title: the game's name over its bursting cell. It hangs from its top-left corner; the
// pulsing halo covers the emblem at (243, 55) and the turning star peeks out at (507, 208).
void drawLogo(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double cx = 243;
    drawEmblem(canvas, cx, 55);
    const std::string title = "Quillora";
    double size = 120;
    // The title is measured at a trial size and then scaled so that its ink is 452 wide, since
    // width grows in step with font size. A measured 565 would give 120 * 452 / 565 = 96. The face
    // set here must be the one that letters draws with, or the fit is off.
    cairo_set_font_face(cr, roundedTypeface().cairoFace());
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, title.c_str(), &extents);
    size *= 452 / extents.width;
    const double baseline = 212;
    const PathFunction letters = [&](cairo_t* p) {
        textPath(p, roundedTypeface(), title, size, cx, baseline);
    };
    // Three passes from back to front: the glow, a 10 wide dark stroke, then the fill, which
    // leaves 5 of the stroke showing around the letters. The path is a function because drawing
    // consumes it and the next pass needs it afresh.
    glow(canvas, letters, palette::cyan, 0.9, 10);
    letters(cr);
    setColour(cr, palette::night);
    cairo_set_line_width(cr, 10);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    letters(cr);
    verticalGradient(cr, baseline - size * 0.75, baseline, palette::white, 1,
                     Colour::bytes(130, 205, 255), 1);
    cairo_fill(cr);
    // A line of light across the upper half of the letters.
    cairo_save(cr);
    // cairo_clip limits the next fill to the letters and consumes their path, so the rectangle
    // alone is filled. For a size of 96 the band runs from y = 140 to 168.8. The restore lifts the
    // clip.
    letters(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, baseline - size * 0.75, canvas.width(), size * 0.3);
    verticalGradient(cr, baseline - size * 0.75, baseline - size * 0.45, palette::white, 0.7,
                     palette::white, 0.0);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawLogoHalo(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    // The radii are fixed while the centre follows the width. The outer ring reaches 49 from the
    // centre, so the picture has to be at least 98 pixels each way.
    const PathFunction ring = [&](cairo_t* p) { circlePath(p, c, c, 40); };
    strokeGlow(canvas, ring, 10, palette::cyan, 1.0, 6);
    ring(cr);
    strokePath(cr, 3, palette::white, 0.9);
    circlePath(cr, c, c, 48);
    strokePath(cr, 2, palette::cyan, 0.35);
}

void drawLogoStar(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    radialGlow(cr, c, c, c, palette::violet, 0.7);
    const PathFunction large = [&](cairo_t* p) { starPath(p, c, c, 4, c * 0.95, c * 0.14); };
    const PathFunction small = [&](cairo_t* p) {
        starPath(p, c, c, 4, c * 0.55, c * 0.12, pi / 4);
    };
    glow(canvas, large, palette::cyan, 1.0, 6);
    small(cr);
    setColour(cr, Colour::bytes(220, 190, 255));
    cairo_fill(cr);
    large(cr);
    setColour(cr, palette::white);
    cairo_fill(cr);
    radialGlow(cr, c, c, c * 0.3, palette::white, 1.0);
}

} // namespace

void addEmblemArt(ArtBook& book) {
    book.add("icon_zorb.png", drawZorb);
    book.add("icon_zorb_big.png", drawZorb);
    book.add("trophy.png", drawTrophy);
    book.add("logo.png", drawLogo);
    book.add("logo_circle.png", drawLogoHalo);
    book.add("logo_star.png", drawLogoStar);
    // Each painter below holds a reference to its rank and may run after this function has
    // returned, so the array is static. With a local array the references would dangle.
    static const Rank ranks[] = {
        {"alien.png", 0x1F47D, Colour::bytes(130, 255, 170), 3},
        {"genius.png", 0x1F9E0, Colour::bytes(255, 205, 80), 2},
        {"student.png", 0x1F393, Colour::bytes(150, 200, 255), 1},
        {"rock.png", 0x1FAA8, Colour::bytes(190, 160, 130), 0},
    };
    for (const Rank& rank : ranks) {
        book.add(rank.name, [&rank](Canvas& canvas) { drawRank(canvas, rank); });
    }
}

// The maker's mark on the white splash: a round bay at dusk over the name.
void drawMakerLogo(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() / 2.0;
    const double cy = 84;
    const double radius = 64;
    circlePath(cr, cx, cy, radius);
    verticalGradient(cr, cy - radius, cy + radius, Colour::bytes(255, 170, 120), 1,
                     Colour::bytes(120, 60, 150), 1);
    cairo_fill(cr);
    circlePath(cr, cx, cy + 4, 24);
    setColour(cr, Colour::bytes(255, 236, 180));
    cairo_fill(cr);
    // The sea is a rectangle, so it is clipped to the disc. It starts at y = 90 and is painted
    // over the sun, which spans 64 to 112, leaving 26 of the sun's 48 pixels above the horizon.
    cairo_save(cr);
    circlePath(cr, cx, cy, radius);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - radius, cy + 6, 2 * radius, radius);
    verticalGradient(cr, cy + 6, cy + radius, Colour::bytes(20, 110, 160), 1,
                     Colour::bytes(10, 40, 90), 1);
    cairo_fill(cr);
    setColour(cr, palette::white, 0.85);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        const double y = cy + 18 + i * 13;
        // The waves narrow downwards, with half at 40, 31 and 22. Eight steps of half / 4 cover
        // the whole width of 2 * half; odd steps rise by 3.5 and even ones return to y, which
        // makes four crests.
        const double half = 40 - i * 9;
        cairo_move_to(cr, cx - half, y);
        for (int k = 1; k <= 8; ++k) {
            cairo_line_to(cr, cx - half + k * half / 4, y + (k % 2 == 0 ? 0 : -3.5));
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    circlePath(cr, cx, cy, radius - 2);
    strokePath(cr, 4, Colour::bytes(20, 36, 80));
    textPath(cr, roundedTypeface(), "marrowbay", 52, cx, 208);
    setColour(cr, Colour::bytes(20, 36, 80));
    cairo_fill(cr);
}
