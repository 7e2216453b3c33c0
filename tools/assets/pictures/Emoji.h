#pragma once

#include "Canvas.h"

// How a colour emoji is drawn into a picture.
enum class EmojiLook {
    Colour, // as the emoji font draws it
    Pale,   // pale shades with a dark outline, so that a tint gives it the player's colour
};

// Draws the emoji centred on (cx, cy), its larger side size pixels long.
void drawEmoji(Canvas& target, char32_t codepoint, double cx, double cy, double size,
               EmojiLook look);

// Paints a colour drawing over target in the pale look with a dark outline of the given width;
// the drawing is changed in place. Leave a margin of the outline's width around its ink.
void paintPale(Canvas& target, Canvas& ink, double left, double top, double outlineWidth);

// Paints a drawing over target with a dark outline of the given width around its ink.
void paintOutlined(Canvas& target, const Canvas& ink, double left, double top, double outlineWidth);
