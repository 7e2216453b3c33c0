#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

// The free fonts from Debian that the pictures and the bitmap font are drawn with.
namespace fontfiles {
inline const std::string rounded = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
inline const std::string symbols = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline const std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
} // namespace fontfiles

FT_Library freetype();

// A scalable font opened with FreeType, usable by Cairo.
class Typeface {
public:
    explicit Typeface(const std::string& path);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    FT_Face face() const { return ftFace; }
    cairo_font_face_t* cairoFace() const { return fontFace; }

private:
    FT_Face ftFace = nullptr;
    cairo_font_face_t* fontFace = nullptr;
};

const Typeface& roundedTypeface();
const Typeface& symbolTypeface();

enum class TextAlign { Left, Centre, Right };

// Adds the outline of a line of text to the current path, its baseline at y.
void textPath(cairo_t* cr, const Typeface& typeface, const std::string& utf8, double size, double x,
              double baseline, TextAlign align = TextAlign::Centre);
// Adds the outline of text centred on (cx, cy) by its ink box.
void centredTextPath(cairo_t* cr, const Typeface& typeface, const std::string& utf8, double size,
                     double cx, double cy);
