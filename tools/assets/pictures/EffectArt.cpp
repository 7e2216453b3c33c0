// Board furniture and burst effects. Effects are drawn white on transparent: the views add
// them with additive blending and colour them by cell kind or player.
#include "ArtBook.h"
#include "Jitter.h"
#include "Paint.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// A tapered ray from the centre outwards, as a closed wedge.
void rayPath(cairo_t* cr, double cx, double cy, double angle, double from, double to,
             double halfWidth) {
    const double dx = std::cos(angle);
    const double dy = std::sin(angle);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx + dx * from - dy * halfWidth, cy + dy * from + dx * halfWidth);
    cairo_line_to(cr, cx + dx * to, cy + dy * to);
    cairo_line_to(cr, cx + dx * from + dy * halfWidth, cy + dy * from - dx * halfWidth);
    cairo_close_path(cr);
}

// The burst of an ordinary cell: a bright shock ring around a flash, with short streaks.
void drawBurst(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    radialGlow(cr, c, c, c * 0.95, palette::white, 0.55);
    const PathFunction ring = [&](cairo_t* p) { circlePath(p, c, c, c * 0.62); };
    strokeGlow(canvas, ring, 10, palette::white, 1.0, 6);
    ring(cr);
    strokePath(cr, 4, palette::white);
    Jitter jitter(3);
    const PathFunction streaks = [&](cairo_t* p) {
        for (int i = 0; i < 12; ++i) {
            const double angle = i * pi / 6 + jitter.between(-0.12, 0.12);
            rayPath(p, c, c, angle, c * 0.7, c * jitter.between(0.86, 0.97), 3);
        }
    };
    glow(canvas, streaks, palette::white, 0.9, 3);
    streaks(cr);
    setColour(cr, palette::white);
    cairo_fill(cr);
    radialGlow(cr, c, c, c * 0.4, palette::white, 0.9);
}

// The small spark of a shot leaving the board or of a hit on a blocking cell.
void drawSpark(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    radialGlow(cr, c, c, c * 0.8, palette::white, 0.6);
    const PathFunction rays = [&](cairo_t* p) {
        for (int i = 0; i < 8; ++i) {
            const double reach = i % 2 == 0 ? 0.95 : 0.6;
            rayPath(p, c, c, i * pi / 4, c * 0.1, c * reach, c * (i % 2 == 0 ? 0.1 : 0.07));
        }
    };
    glow(canvas, rays, palette::white, 1.0, 5);
    rays(cr);
    setColour(cr, palette::white);
    cairo_fill(cr);
    radialGlow(cr, c, c, c * 0.3, palette::white, 1.0);
}

// A jagged bolt from the middle of the left edge to the middle of the right edge.
void drawLightning(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double width = canvas.width();
    const double middle = canvas.height() / 2.0;
    const auto bolt = [&](std::uint64_t seed, double amplitude) {
        return [=](cairo_t* p) {
            Jitter jitter(seed);
            cairo_move_to(p, 0, middle);
            const int kinks = 14;
            for (int i = 1; i < kinks; ++i) {
                const double x = width * i / kinks + jitter.between(-4, 4);
                const double y = middle + jitter.between(-amplitude, amplitude);
                cairo_line_to(p, x, y);
            }
            cairo_line_to(p, width, middle);
        };
    };
    const PathFunction main = bolt(5, middle * 0.55);
    const PathFunction branch = bolt(9, middle * 0.8);
    strokeGlow(canvas, main, 12, palette::white, 1.0, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    branch(cr);
    strokePath(cr, 2, palette::white, 0.45);
    main(cr);
    strokePath(cr, 4.5, palette::white);
}

// The burst of an electric cell: a four-pointed flash with forked bolts between its points.
void drawElectricBurst(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    radialGlow(cr, c, c, c * 0.9, palette::white, 0.5);
    const PathFunction bolts = [&](cairo_t* p) {
        Jitter kinks(21);
        for (int i = 0; i < 4; ++i) {
            const double angle = pi / 4 + i * pi / 2;
            double along = c * 0.2;
            double across = 0;
            cairo_move_to(p, c + along * std::cos(angle), c + along * std::sin(angle));
            while (along < c * 0.85) {
                along += c * 0.12;
                across = kinks.between(-0.16, 0.16) * c - across * 0.5;
                const double x = c + along * std::cos(angle) - across * std::sin(angle);
                const double y = c + along * std::sin(angle) + across * std::cos(angle);
                cairo_line_to(p, x, y);
            }
        }
    };
    strokeGlow(canvas, bolts, 7, palette::white, 1.0, 4);
    bolts(cr);
    setColour(cr, palette::white);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    const PathFunction flash = [&](cairo_t* p) { starPath(p, c, c, 4, c * 0.95, c * 0.16); };
    glow(canvas, flash, palette::white, 1.0, 6);
    flash(cr);
    setColour(cr, palette::white);
    cairo_fill(cr);
    radialGlow(cr, c, c, c * 0.35, palette::white, 1.0);
}

// A shot: a bright head at the centre of the picture, its tail trailing to the left.
void drawShot(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0;
    const double head = cy * 0.42;
    const PathFunction tail = [&](cairo_t* p) {
        cairo_move_to(p, cx, cy - head);
        cairo_curve_to(p, cx - cx * 0.4, cy - head * 0.8, cx - cx * 0.8, cy - 2, 4, cy);
        cairo_curve_to(p, cx - cx * 0.8, cy + 2, cx - cx * 0.4, cy + head * 0.8, cx, cy + head);
        cairo_close_path(p);
    };
    glow(canvas, tail, palette::white, 0.8, 5);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, cx, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 0.85);
    tail(cr);
    fillWithPattern(cr, fade);
    radialGlow(cr, cx, cy, cy * 0.95, palette::white, 0.7);
    circlePath(cr, cx, cy, head);
    setColour(cr, palette::white);
    cairo_fill(cr);
}

// The dot on an empty cell.
void drawPosition(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    radialGlow(cr, c, c, c, palette::ice, 0.7);
    circlePath(cr, c, c, c * 0.32);
    setColour(cr, palette::white);
    cairo_fill(cr);
}

// The faint line joining the cells of a row or a column: even along its length, so that it
// stretches cleanly, and soft across it.
void drawLine(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, 0, canvas.height());
    cairo_pattern_add_color_stop_rgba(across, 0, 0.7, 0.85, 1, 0);
    cairo_pattern_add_color_stop_rgba(across, 0.3, 0.7, 0.85, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(across, 0.45, 0.85, 0.93, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(across, 0.55, 0.85, 0.93, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(across, 0.7, 0.7, 0.85, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(across, 1, 0.7, 0.85, 1, 0);
    cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
    fillWithPattern(cr, across);
}

// A blocking cell: a pale bevelled block with a cross brace, tinted by its view.
void drawBlock(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double size = canvas.width();
    const double inset = size * 0.06;
    const double body = size - 2 * inset;
    const PathFunction block = [&](cairo_t* p) {
        roundedRect(p, inset, inset, body, body, size * 0.16);
    };
    glow(canvas, block, palette::white, 0.5, 5);
    block(cr);
    verticalGradient(cr, inset, inset + body, palette::white, 1, Colour{0.62, 0.62, 0.66}, 1);
    cairo_fill(cr);
    const double face = size * 0.19;
    roundedRect(cr, face, face, size - 2 * face, size - 2 * face, size * 0.09);
    verticalGradient(cr, face, size - face, Colour{0.7, 0.7, 0.74}, 1, Colour{0.88, 0.88, 0.9}, 1);
    cairo_fill_preserve(cr);
    strokePath(cr, 3, palette::night, 0.35);
    // The brace across the face.
    cairo_save(cr);
    roundedRect(cr, face, face, size - 2 * face, size - 2 * face, size * 0.09);
    cairo_clip(cr);
    cairo_set_line_width(cr, size * 0.09);
    cairo_move_to(cr, face, face);
    cairo_line_to(cr, size - face, size - face);
    cairo_move_to(cr, size - face, face);
    cairo_line_to(cr, face, size - face);
    setColour(cr, palette::night, 0.3);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, size * 0.05);
    setColour(cr, palette::white, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
    block(cr);
    strokePath(cr, 3, palette::white);
}

// The hint marker: a ring around the cell and a badge for the step number. The badge sits
// where the number label is placed, (33, 57) from the bottom-left corner, so that markers of
// several steps on one cell, each turned by its step, keep their badges apart.
void drawHint(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    const double badgeX = 33;
    const double badgeY = canvas.height() - 57.0;
    const double ring = std::hypot(badgeX - c, badgeY - c);
    const PathFunction circle = [&](cairo_t* p) { circlePath(p, c, c, ring); };
    strokeGlow(canvas, circle, 12, palette::white, 0.9, 6);
    cairo_set_line_width(cr, 7);
    setColour(cr, palette::white);
    circle(cr);
    cairo_stroke(cr);
    // Ticks inside the ring point at the cell.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    for (int i = 0; i < 4; ++i) {
        const double angle = i * pi / 2;
        cairo_move_to(cr, c + (ring - 6) * std::cos(angle), c + (ring - 6) * std::sin(angle));
        cairo_line_to(cr, c + (ring - 20) * std::cos(angle), c + (ring - 20) * std::sin(angle));
    }
    cairo_stroke(cr);
    const double badge = 30;
    const PathFunction disc = [&](cairo_t* p) { circlePath(p, badgeX, badgeY, badge); };
    glow(canvas, disc, palette::white, 0.9, 5);
    disc(cr);
    setColour(cr, palette::night, 0.85);
    cairo_fill_preserve(cr);
    strokePath(cr, 5, palette::white);
}

} // namespace

void addEffectArt(ArtBook& book) {
    book.add("explosion_01.png", drawBurst);
    book.add("explosion_02.png", drawSpark);
    book.add("explosion_03.png", drawLightning);
    book.add("explosion_04.png", drawElectricBurst);
    book.add("proton.png", drawShot);
    book.add("position.png", drawPosition);
    book.add("line.jpg", drawLine);
    book.add("bloc.png", drawBlock);
    book.add("hint.png", drawHint);
}
