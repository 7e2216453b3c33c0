// The forty life pictures of the ten cell shapes and the shape icons. Every picture is drawn
// pale, so that the views' tint gives it the player's colour; the life shows in size and
// energy: _01 (four hits to go) is small and calm, _04 (one hit) is large and crackling.
#include "ArtBook.h"
#include "Emoji.h"
#include "Jitter.h"
#include "Paint.h"
#include "Typefaces.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double pi = std::numbers::pi;
// The cell drawings are laid out in a square of this many pixels with their centre at (75, 75);
// drawScaled converts them to other canvas sizes.
constexpr double side = 150;
constexpr double mid = side / 2;

// The first five shapes have drawing functions of their own; the other five share drawEmojiCell.
enum class Shape {
    Normal,
    Star,
    Number,
    Biology,
    Atom,
    Fruit,
    HouseAnimal,
    ForestAnimal,
    Building,
    Smiley
};

// One row of the table behind addCellArt: the stem becomes file names such as normal_01.png, and
// the emoji stay zero for shapes that are drawn by hand.
struct ShapeEntry {
    Shape shape;
    const char* stem;
    const char* icon;
    std::array<char32_t, 4> emoji; // by stage, for the emoji shapes
};

// The drawing functions stored in the book keep references to these entries, so the table must
// have static lifetime.
constexpr std::array<ShapeEntry, 10> shapes{{
    {Shape::Normal, "normal", "icon_shape_normal.png", {}},
    {Shape::Star, "star", "icon_shape_electric.png", {}},
    {Shape::Number, "number", "icon_shape_number.png", {}},
    {Shape::Biology, "cell", "icon_shape_cell.png", {}},
    {Shape::Atom, "atom", "icon_shape_atom.png", {}},
    // cherries, lemon, apple, pineapple
    {Shape::Fruit, "fruit", "icon_shape_fruit.png", {0x1F352, 0x1F34B, 0x1F34E, 0x1F34D}},
    // hamster, rabbit, cat, dog
    {Shape::HouseAnimal,
     "animal_house",
     "icon_shape_animal_house.png",
     {0x1F439, 0x1F430, 0x1F431, 0x1F436}},
    // hedgehog, fox, wolf, bear
    {Shape::ForestAnimal,
     "animal_forest",
     "icon_shape_animal_forest.png",
     {0x1F994, 0x1F98A, 0x1F43A, 0x1F43B}},
    // house, church, office, castle
    {Shape::Building, "building", "icon_shape_building.png", {0x1F3E0, 0x26EA, 0x1F3E2, 0x1F3F0}},
    // sleeping, smiling, grimacing, exploding head
    {Shape::Smiley, "smiley", "icon_shape_smiley.png", {0x1F634, 0x1F642, 0x1F62C, 0x1F92F}},
}};

// Stage 1 is the picture _01 (life 4), stage 4 the picture _04 (life 1).
double bodyRadius(int stage) {
    // Gives 30, 35.4, 40.8 and 46.2 pixels for stages 1 to 4. The aura scales with this radius: at
    // stage 4 the crackles end at 46.2 * 1.27 + 11 + 2 = 71.7 pixels, close to the 75 between
    // centre and edge, which leaves little room for a larger body.
    return 30 + 5.4 * (stage - 1);
}

// A lightning crackle from radius inner to outer along the angle.
void zigzagPath(cairo_t* cr, double angle, double inner, double outer, int kinks) {
    // (dx, dy) points along the ray and (-dy, dx) across it, so each kink is a distance along plus
    // a sideways offset.
    const double dx = std::cos(angle);
    const double dy = std::sin(angle);
    cairo_move_to(cr, mid + dx * inner, mid + dy * inner);
    for (int i = 1; i <= kinks; ++i) {
        const double along = inner + (outer - inner) * i / kinks;
        // Kinks swing to alternate sides by 22 percent of the length, and the last has no offset
        // so that the bolt ends on its ray. A bolt 15 pixels long with three kinks is offset by
        // 3.3, -3.3 and 0.
        const double across = i == kinks ? 0 : (i % 2 == 0 ? -1 : 1) * (outer - inner) * 0.22;
        cairo_line_to(cr, mid + dx * along - dy * across, mid + dy * along + dx * across);
    }
}

// The star is drawn with Crackles, the other shapes with Rays.
enum class SparkStyle { Rays, Crackles };

// The energy around a cell: a halo that brightens with every hit, an orbit from stage 2,
// sparks from stage 3 and a jagged corona on the last life.
void drawAuraBehind(Canvas& canvas, int stage, double radius) {
    // Must run before the body is drawn, because the halo reaches under it. The halo's strength
    // rises from 0.24 at stage 1 to 0.48 at stage 4.
    cairo_t* cr = canvas.cr();
    radialGlow(cr, mid, mid, radius * 1.3 + stage * 5, palette::white, 0.16 + 0.08 * stage);
    if (stage == 4) {
        // A ring of jagged flames between the body and the sparks; the middle stays clear.
        const PathFunction corona = [&](cairo_t* c) {
            // The path function runs more than once, for the glow and for the fill. Starting from
            // the same seed inside it asks for the same flames each time; a generator kept outside
            // would move on between the calls.
            Jitter jitter(77);
            cairo_new_sub_path(c);
            const int spikes = 18;
            for (int i = 0; i < 2 * spikes; ++i) {
                const double angle = i * pi / spikes;
                // Even points are flame tips of varying reach, odd points the fixed valleys
                // between them.
                const double reach =
                    i % 2 == 0 ? radius * jitter.between(1.26, 1.4) : radius * 1.08;
                cairo_line_to(c, mid + reach * std::cos(angle), mid + reach * std::sin(angle));
            }
            cairo_close_path(c);
            circlePath(c, mid, mid, radius * 0.98);
            // With the even-odd rule the inner circle cuts a hole in the flames, so the corona
            // does not whiten the area behind a translucent body.
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        };
        glow(canvas, corona, palette::white, 0.8, 4);
        corona(cr);
        setColour(cr, palette::white, 0.4);
        cairo_fill(cr);
        // The path function leaves its fill rule set on the context, so Cairo's default is put
        // back for the shapes drawn afterwards.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
}

// Runs after the body, so the orbit and sparks lie over it. Stage 1 gets neither, stage 2 the
// orbit alone.
void drawAuraFront(Canvas& canvas, int stage, double radius, SparkStyle style) {
    cairo_t* cr = canvas.cr();
    if (stage >= 2) {
        const double orbit = radius * 1.17;
        const PathFunction ring = [&](cairo_t* c) { circlePath(c, mid, mid, orbit); };
        strokeGlow(canvas, ring, 4, palette::white, 0.8, 3);
        ring(cr);
        // The opacity comes to 0.69, 0.81 and 0.93 for stages 2 to 4.
        strokePath(cr, stage == 4 ? 3 : 2, palette::white, 0.45 + 0.12 * stage);
    }
    if (stage >= 3) {
        const int count = stage == 3 ? 4 : 8;
        // Sparks start outside the orbit at 1.17 radii, which keeps the two apart.
        const double from = radius * 1.27;
        const double to = from + (stage == 3 ? 8 : 11);
        const PathFunction sparks = [&](cairo_t* c) {
            for (int i = 0; i < count; ++i) {
                // The half step keeps sparks off the vertical and horizontal axes: four of them
                // land on the diagonals, at -45, 45, 135 and 225 degrees.
                const double angle = (i + 0.5) * 2 * pi / count - pi / 2;
                if (style == SparkStyle::Crackles) {
                    zigzagPath(c, angle, from - 2, to + 2, 3);
                } else {
                    cairo_move_to(c, mid + from * std::cos(angle), mid + from * std::sin(angle));
                    cairo_line_to(c, mid + to * std::cos(angle), mid + to * std::sin(angle));
                }
            }
        };
        strokeGlow(canvas, sparks, 5, palette::white, 1.0, 3);
        sparks(cr);
        setColour(cr, palette::white);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

// A lit sphere: white core, pale body, bright rim.
void drawSphere(cairo_t* cr, double cx, double cy, double radius, double shade = 1.0) {
    // The highlight circle sits up and to the left but wholly inside the body circle, as its
    // centre is about 0.53 radii away, so the gradient covers the entire disc.
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4,
                                                        radius * 0.05, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(body, 0, 1, 1, 1, 1);
    // Shade darkens the middle and the rim only; the highlight stays white even on a shaded
    // sphere.
    cairo_pattern_add_color_stop_rgba(body, 0.5, 0.93 * shade, 0.96 * shade, shade, 1);
    cairo_pattern_add_color_stop_rgba(body, 1, 0.74 * shade, 0.82 * shade, 0.95 * shade, 1);
    circlePath(cr, cx, cy, radius);
    fillWithPattern(cr, body);
}

void drawOrb(Canvas& canvas, int stage, double radius) {
    cairo_t* cr = canvas.cr();
    drawSphere(cr, mid, mid, radius);
    // The rim is drawn slightly inside the edge so that the stroke does not widen the body
    // noticeably.
    circlePath(cr, mid, mid, radius - 1.5);
    strokePath(cr, 2.5, palette::white, 0.9);
    // An inner swirl that tightens as the cell fills with energy.
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, palette::ice, 0.55);
    for (int i = 0; i < stage; ++i) {
        const double start = i * 2 * pi / stage;
        // Without a new sub-path cairo_arc would join each arc to the end of the one before with a
        // straight line.
        cairo_new_sub_path(cr);
        // One arc per stage, each 81 degrees long. At stage 4 they start 90 degrees apart, which
        // leaves gaps of 9 degrees.
        cairo_arc(cr, mid, mid, radius * 0.62, start, start + pi * 0.45);
    }
    cairo_stroke(cr);
    radialGlow(cr, mid - radius * 0.3, mid - radius * 0.35, radius * 0.45, palette::white, 0.9);
}

void drawStar(Canvas& canvas, int stage, double radius) {
    cairo_t* cr = canvas.cr();
    const double outer = radius * 1.18;
    const double inner = radius * 0.58;
    // Star and bolt share the same centre, 2 pixels below the middle of the cell; move both
    // together.
    const PathFunction body = [&](cairo_t* c) { starPath(c, mid, mid + 2, 5, outer, inner); };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    body(cr);
    verticalGradient(cr, mid - outer, mid + outer, palette::white, 1, Colour{0.72, 0.74, 0.8}, 1);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 7);
    // Stroking in the fill's own gradient with round joins softens the points and adds 3.5 pixels
    // all round. It also uses up the path, hence the second call of body for the white outline.
    cairo_stroke(cr);
    body(cr);
    strokePath(cr, 2.5, palette::white);
    // The bolt at its heart grows brighter and larger with each hit.
    const double k = radius / 40 * (0.85 + 0.05 * stage);
    const PathFunction bolt = [&](cairo_t* c) {
        const double points[][2] = {{4, -22}, {-11, 3}, {-1, 3}, {-5, 22}, {11, -4}, {1, -4}};
        cairo_new_sub_path(c);
        for (const auto& point : points) {
            cairo_line_to(c, mid + point[0] * k, mid + 2 + point[1] * k);
        }
        cairo_close_path(c);
    };
    bolt(cr);
    setColour(cr, palette::night, 0.55);
    cairo_set_line_width(cr, 3.5);
    // The dark outline goes first and keeps the path; the white fill then covers its inner half,
    // leaving a thin dark edge.
    cairo_stroke_preserve(cr);
    setColour(cr, palette::white);
    cairo_fill(cr);
}

void drawNumber(Canvas& canvas, int stage, double radius) {
    cairo_t* cr = canvas.cr();
    circlePath(cr, mid, mid, radius);
    cairo_pattern_t* fill =
        cairo_pattern_create_radial(mid, mid - radius * 0.4, 0, mid, mid, radius);
    cairo_pattern_add_color_stop_rgba(fill, 0, 1, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(fill, 1, 1, 1, 1, 0.16);
    fillWithPattern(cr, fill);
    circlePath(cr, mid, mid, radius - 2);
    strokePath(cr, 4, palette::white);
    // Shows the hits still to go: stage 1 gives 4 and stage 4 gives 1. One character is enough
    // because stages run from 1 to 4.
    const std::string digit(1, static_cast<char>('0' + 5 - stage));
    const double size = radius * 1.55;
    centredTextPath(cr, roundedTypeface(), digit, size, mid, mid);
    setColour(cr, palette::night, 0.6);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The stroke has consumed the text path, so the same digit is laid out again for the fill.
    centredTextPath(cr, roundedTypeface(), digit, size, mid, mid);
    setColour(cr, palette::white);
    cairo_fill(cr);
}

// A biological cell: membrane, granules, organelles and a nucleus; on its last life it divides.
void drawBiology(Canvas& canvas, int stage, double radius) {
    cairo_t* cr = canvas.cr();
    const bool dividing = stage == 4;
    const double tilt = -pi / 6;
    // Distance from the centre to the membrane at an angle. Granules and mitochondria are placed
    // by it as well, so they follow the outline when its form changes.
    const auto membraneRadius = [&](double angle) {
        if (dividing) {
            // Gives a waisted outline: 0.8 + 0.34 = 1.14 radii along the tilt and 0.8 - 0.34 =
            // 0.46 across it.
            return radius * (0.8 + 0.34 * std::cos(2 * (angle - tilt)));
        }
        const double stretch = stage == 3 ? 0.1 * std::cos(2 * (angle - tilt)) : 0.0;
        // The waves use whole multiples of the angle, so the outline meets itself after a full
        // turn; adding the stage shifts the wobble from picture to picture.
        return radius *
               (1 + stretch + 0.05 * std::sin(3 * angle + stage) + 0.03 * std::sin(5 * angle));
    };
    const PathFunction membrane = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        for (int i = 0; i < 180; ++i) {
            const double angle = i * 2 * pi / 180;
            const double r = membraneRadius(angle);
            cairo_line_to(c, mid + r * std::cos(angle), mid + r * std::sin(angle));
        }
        cairo_close_path(c);
    };
    membrane(cr);
    setColour(cr, palette::white, 0.3);
    cairo_fill_preserve(cr);
    strokePath(cr, 4.5, palette::white);
    // Scaling about the cell's centre builds a smaller membrane for the inner line. The transform
    // is undone before the stroke so that the line width is not scaled with it.
    cairo_save(cr);
    cairo_translate(cr, mid, mid);
    cairo_scale(cr, 0.86, 0.86);
    cairo_translate(cr, -mid, -mid);
    membrane(cr);
    cairo_restore(cr);
    strokePath(cr, 1.5, palette::white, 0.45);

    // Granules scattered through the cytoplasm.
    Jitter jitter(11 + static_cast<std::uint64_t>(stage));
    for (int i = 0; i < 10 + 3 * stage; ++i) {
        const double angle = jitter.between(0, 2 * pi);
        // Staying between 0.2 and 0.78 of the membrane's distance keeps granules inside even at
        // the narrow waist of a dividing cell.
        const double reach = jitter.between(0.2, 0.78) * membraneRadius(angle);
        circlePath(cr, mid + reach * std::cos(angle), mid + reach * std::sin(angle),
                   jitter.between(1.2, 2.4));
        setColour(cr, palette::white, 0.8);
        cairo_fill(cr);
    }
    // Mitochondria: two small capsules with a folded inner line.
    for (int i = 0; i < 2; ++i) {
        // The two lie on opposite sides of the tilt axis, clear of the nuclei that spread along
        // it.
        const double angle = tilt + pi / 2 + i * pi;
        const double reach = membraneRadius(angle) * 0.55;
        cairo_save(cr);
        cairo_translate(cr, mid + reach * std::cos(angle), mid + reach * std::sin(angle));
        // This turn lays the capsule's long side parallel to the tilt axis.
        cairo_rotate(cr, angle + pi / 2);
        roundedRect(cr, -radius * 0.22, -radius * 0.09, radius * 0.44, radius * 0.18,
                    radius * 0.09);
        setColour(cr, Colour{0.85, 0.88, 0.95}, 0.95);
        cairo_fill_preserve(cr);
        strokePath(cr, 1.5, palette::night, 0.45);
        cairo_move_to(cr, -radius * 0.16, 0);
        for (int k = 1; k <= 6; ++k) {
            cairo_line_to(cr, -radius * 0.16 + k * radius * 0.053,
                          (k % 2 ? -1 : 1) * radius * 0.05);
        }
        // No pen is set for the fold, so it takes the line width and source in force after the
        // capsule's outline.
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Nucleus, stretched on the third life and doubled when the cell divides.
    const auto nucleus = [&](double cx, double cy, double rx, double ry) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, tilt);
        cairo_scale(cr, rx, ry);
        circlePath(cr, 0, 0, 1);
        cairo_restore(cr);
        cairo_pattern_t* fill =
            cairo_pattern_create_radial(cx - rx * 0.3, cy - ry * 0.3, 0, cx, cy, std::max(rx, ry));
        cairo_pattern_add_color_stop_rgba(fill, 0, 0.95, 0.96, 1, 1);
        cairo_pattern_add_color_stop_rgba(fill, 1, 0.62, 0.66, 0.76, 1);
        cairo_set_source(cr, fill);
        cairo_fill_preserve(cr);
        // The context holds its own reference to the pattern, so only the one from its creation is
        // released here.
        cairo_pattern_destroy(fill);
        strokePath(cr, 2, palette::night, 0.5);
        circlePath(cr, cx + rx * 0.2, cy - ry * 0.1, std::min(rx, ry) * 0.3);
        setColour(cr, palette::night, 0.4);
        cairo_fill(cr);
    };
    if (dividing) {
        // Each nucleus reaches 0.55 + 0.26 = 0.81 radii along the tilt, inside the 1.14 of the
        // dividing membrane.
        const double offset = radius * 0.55;
        nucleus(mid + offset * std::cos(tilt), mid + offset * std::sin(tilt), radius * 0.26,
                radius * 0.26);
        nucleus(mid - offset * std::cos(tilt), mid - offset * std::sin(tilt), radius * 0.26,
                radius * 0.26);
    } else if (stage == 3) {
        nucleus(mid, mid, radius * 0.46, radius * 0.3);
    } else {
        nucleus(mid, mid, radius * 0.36, radius * 0.36);
    }
}

// A nucleus of packed particles with electrons on their orbits; one orbit more per hit.
void drawAtomShape(Canvas& canvas, int stage, double radius) {
    cairo_t* cr = canvas.cr();
    // Two orbits at stage 1 and three from stage 2 on.
    const int orbits = std::min(stage + 1, 3);
    const int electrons = std::min(stage, 3) + (stage == 4 ? 1 : 0);
    for (int i = 0; i < orbits; ++i) {
        const PathFunction orbit = [&](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, mid, mid);
            // Orbits are turned by 60 degrees from one to the next, the first standing upright.
            cairo_rotate(c, i * pi / 3 + pi / 2);
            cairo_scale(c, radius * 1.1, radius * 0.4);
            circlePath(c, 0, 0, 1);
            cairo_restore(c);
        };
        strokeGlow(canvas, orbit, 4, palette::white, 0.6, 2.5);
        orbit(cr);
        strokePath(cr, 2.6, palette::white, 0.9);
    }
    // The nucleus: seven particles, light and shaded in turn.
    const double particle = radius * 0.17;
    const double ring = particle * 1.15;
    // The centre particle comes first, because the six around it overlap it and each other.
    drawSphere(cr, mid, mid, particle, 0.8);
    for (int i = 0; i < 6; ++i) {
        const double angle = i * pi / 3 + 0.3;
        drawSphere(cr, mid + ring * std::cos(angle), mid + ring * std::sin(angle), particle,
                   i % 2 == 0 ? 1.0 : 0.72);
    }
    if (stage == 4) {
        radialGlow(cr, mid, mid, radius * 0.6, palette::white, 0.7);
    }
    for (int i = 0; i < electrons; ++i) {
        const int onOrbit = i % orbits;
        const double along = 0.7 + i * 2.1;
        // The point is taken on the flat ellipse and then turned. The factors 1.1 and 0.4 and the
        // turn must match those of the orbit path above, or electrons leave their lines.
        const double ex = radius * 1.1 * std::cos(along);
        const double ey = radius * 0.4 * std::sin(along);
        const double turn = onOrbit * pi / 3 + pi / 2;
        const double x = mid + ex * std::cos(turn) - ey * std::sin(turn);
        const double y = mid + ex * std::sin(turn) + ey * std::cos(turn);
        radialGlow(cr, x, y, 11, palette::white, 0.9);
        drawSphere(cr, x, y, 5.5);
    }
}

// Fruit, animals, buildings and faces: a pale emoji inside a glowing bubble.
void drawEmojiCell(Canvas& canvas, double radius, char32_t emoji) {
    cairo_t* cr = canvas.cr();
    const double bubble = radius * 1.05;
    // The bubble is filled thinly, from 0.42 to 0.12 opacity, so the halo shows through; the emoji
    // is drawn last to lie on top.
    circlePath(cr, mid, mid, bubble);
    cairo_pattern_t* fill =
        cairo_pattern_create_radial(mid, mid - bubble * 0.5, 0, mid, mid, bubble);
    cairo_pattern_add_color_stop_rgba(fill, 0, 1, 1, 1, 0.42);
    cairo_pattern_add_color_stop_rgba(fill, 1, 1, 1, 1, 0.12);
    fillWithPattern(cr, fill);
    circlePath(cr, mid, mid, bubble - 1.5);
    strokePath(cr, 3.5, palette::white);
    drawEmoji(canvas, emoji, mid, mid, bubble * 1.55, EmojiLook::Pale);
}

// Layers one cell picture: aura, body, then orbit and sparks. The stage must be 1 to 4, as it
// picks the emoji by stage - 1.
void drawCell(Canvas& canvas, const ShapeEntry& entry, int stage) {
    const double radius = bodyRadius(stage);
    drawAuraBehind(canvas, stage, radius);
    switch (entry.shape) {
    case Shape::Normal:
        drawOrb(canvas, stage, radius);
        break;
    case Shape::Star:
        drawStar(canvas, stage, radius);
        break;
    case Shape::Number:
        drawNumber(canvas, stage, radius);
        break;
    case Shape::Biology:
        drawBiology(canvas, stage, radius);
        break;
    case Shape::Atom:
        drawAtomShape(canvas, stage, radius);
        break;
    // A new shape without a case of its own lands here and needs four emoji in its table entry.
    default:
        drawEmojiCell(canvas, radius, entry.emoji[static_cast<std::size_t>(stage - 1)]);
        break;
    }
    drawAuraFront(canvas, stage, radius,
                  entry.shape == Shape::Star ? SparkStyle::Crackles : SparkStyle::Rays);
}

// The drawing is made for a 150-pixel cell; other sizes are scaled from it.
void drawScaled(Canvas& canvas, const ShapeEntry& entry, int stage, double zoom) {
    // The cell is finished at its native size first and then resampled as one picture, so glows
    // and line widths keep their proportions.
    Canvas cell(static_cast<int>(side), static_cast<int>(side));
    drawCell(cell, entry, stage);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // Only the width sets the scale: a canvas 300 wide at zoom 1 gives 2. With zoom 1.45 only the
    // middle 103 or so of the cell's 150 pixels stay in view.
    const double scale = canvas.width() / side * zoom;
    cairo_translate(cr, canvas.width() / 2.0, canvas.height() / 2.0);
    cairo_scale(cr, scale, scale);
    // The origin is now the canvas centre, so shifting by -mid puts the cell's centre there.
    cairo_set_source_surface(cr, cell.surface(), -mid, -mid);
    // The filter belongs to the source pattern and has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace

void addCellArt(ArtBook& book) {
    for (const ShapeEntry& entry : shapes) {
        for (int stage = 1; stage <= 4; ++stage) {
            // The stage is captured by value because the loop variable is gone by the time a
            // stored function may run; the entry can be a reference, as it points into the static
            // table.
            book.add(std::string(entry.stem) + "_0" + std::to_string(stage) + ".png",
                     [&entry, stage](Canvas& canvas) {
                         // At the native size the cell is drawn directly, without the softening of
                         // a resample.
                         if (canvas.width() == side && canvas.height() == side) {
                             drawCell(canvas, entry, stage);
                         } else {
                             drawScaled(canvas, entry, stage, 1.0);
                         }
                     });
        }
        // The icon shows the shape at its second life, filling the button's face.
        book.add(entry.icon, [&entry](Canvas& canvas) { drawScaled(canvas, entry, 2, 1.45); });
    }
}
