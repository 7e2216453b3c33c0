// The fourteen instrument icons, in the pale outlined look of the cell pictures: colour emoji
// where the emoji font has the instrument, drawings of our own where it has not.
#include "ArtBook.h"
#include "Emoji.h"
#include "Paint.h"

#include <cmath>

namespace {

double outlineFor(const Canvas& canvas) {
    return std::max(1.4, canvas.width() * 0.035);
}

void emojiIcon(Canvas& canvas, char32_t emoji) {
    const double c = canvas.width() / 2.0;
    drawEmoji(canvas, emoji, c, c, canvas.width() * 0.86, EmojiLook::Pale);
}

// An emoji with a smaller one in its lower-right corner (the guitar's distortion or fire).
void emojiWithBadge(Canvas& canvas, char32_t emoji, char32_t badge) {
    const double w = canvas.width();
    drawEmoji(canvas, emoji, w * 0.45, w * 0.45, w * 0.8, EmojiLook::Pale);
    drawEmoji(canvas, badge, w * 0.74, w * 0.74, w * 0.44, EmojiLook::Pale);
}

// A drawing in colour in 100 design units, turned pale and outlined like the emoji.
void drawnIcon(Canvas& canvas, void (*draw)(cairo_t*)) {
    Canvas ink(canvas.width(), canvas.height());
    drawInDesignUnits(ink, draw);
    paintPale(canvas, ink, 0, 0, outlineFor(canvas));
}

void paint(cairo_t* cr, int red, int green, int blue) {
    setColour(cr, Colour::bytes(red, green, blue));
    cairo_fill(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, int red, int green,
          int blue) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    strokePath(cr, width, Colour::bytes(red, green, blue));
}

// A wooden guitar with a round sound hole, neck towards the top right.
void acousticGuitar(cairo_t* cr) {
    line(cr, 50, 50, 80, 20, 9, 120, 72, 34);
    roundedRect(cr, 76, 8, 16, 16, 4);
    paint(cr, 90, 52, 24);
    circlePath(cr, 34, 66, 24);
    circlePath(cr, 53, 47, 17);
    paint(cr, 236, 176, 96);
    circlePath(cr, 44, 56, 8);
    paint(cr, 40, 24, 10);
    line(cr, 24, 70, 32, 78, 6, 90, 52, 24);
    line(cr, 30, 72, 84, 18, 1.5, 250, 250, 250);
}

// An electric bass: dark offset body, white guard, a long neck with four pegs.
void bassGuitar(cairo_t* cr) {
    line(cr, 44, 56, 86, 14, 7, 150, 100, 50);
    for (int i = 0; i < 4; ++i) {
        circlePath(cr, 80 + i * 4.5, 8 + i * 4.5, 3.2);
        paint(cr, 210, 210, 220);
    }
    circlePath(cr, 30, 72, 20);
    circlePath(cr, 44, 56, 14);
    circlePath(cr, 52, 68, 9);
    paint(cr, 80, 24, 30);
    circlePath(cr, 34, 66, 10);
    paint(cr, 250, 250, 250);
    line(cr, 26, 78, 34, 86, 5, 40, 40, 40);
}

// A referee's whistle with its ring.
void whistle(cairo_t* cr) {
    circlePath(cr, 22, 40, 9);
    strokePath(cr, 4, Colour::bytes(200, 200, 210));
    cairo_move_to(cr, 40, 38);
    cairo_line_to(cr, 88, 38);
    cairo_line_to(cr, 88, 54);
    cairo_line_to(cr, 60, 54);
    cairo_close_path(cr);
    paint(cr, 210, 214, 226);
    circlePath(cr, 44, 62, 24);
    paint(cr, 225, 228, 240);
    roundedRect(cr, 48, 36, 14, 8, 2);
    paint(cr, 30, 32, 44);
    circlePath(cr, 38, 56, 7);
    paint(cr, 255, 255, 255);
}

// Wooden bars of falling length on two rails, with a mallet.
void marimba(cairo_t* cr) {
    line(cr, 10, 40, 80, 40, 4, 60, 40, 30);
    line(cr, 10, 72, 80, 66, 4, 60, 40, 30);
    for (int i = 0; i < 5; ++i) {
        const double x = 12 + i * 14;
        const double top = 22 + i * 4;
        const double bottom = 90 - i * 4;
        roundedRect(cr, x, top, 11, bottom - top, 3);
        paint(cr, 230 - i * 6, 170 - i * 8, 100 - i * 6);
    }
    line(cr, 84, 86, 66, 30, 4, 120, 80, 40);
    circlePath(cr, 64, 24, 8);
    paint(cr, 250, 250, 250);
}

} // namespace

void addInstrumentArt(ArtBook& book) {
    const struct {
        const char* name;
        char32_t emoji;
    } emojiIcons[] = {
        {"icon_piano.png", 0x1F3B9}, {"icon_bell.png", 0x1F514},
        {"icon_drums.png", 0x1F941}, {"icon_trumpet.png", 0x1F3BA},
        {"icon_brass.png", 0x1F4EF}, {"icon_bird_tweet.png", 0x1F426},
        {"icon_cello.png", 0x1F3BB}, {"icon_synth.png", 0x1F39B},
    };
    for (const auto& icon : emojiIcons) {
        const char32_t emoji = icon.emoji;
        book.add(icon.name, [emoji](Canvas& canvas) { emojiIcon(canvas, emoji); });
    }
    // The guitar with a bolt of distortion, and the one saturated to a blaze.
    book.add("icon_distorted_guitar.png",
             [](Canvas& canvas) { emojiWithBadge(canvas, 0x1F3B8, 0x26A1); });
    book.add("icon_saturated_guitar.png",
             [](Canvas& canvas) { emojiWithBadge(canvas, 0x1F3B8, 0x1F525); });
    book.add("icon_acoustic_guitar.png", [](Canvas& canvas) { drawnIcon(canvas, acousticGuitar); });
    book.add("icon_bass.png", [](Canvas& canvas) { drawnIcon(canvas, bassGuitar); });
    book.add("icon_whistle.png", [](Canvas& canvas) { drawnIcon(canvas, whistle); });
    book.add("icon_marimba.png", [](Canvas& canvas) { drawnIcon(canvas, marimba); });
}
