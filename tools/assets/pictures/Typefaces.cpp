/*
 * Opens fonts with FreeType, wraps them for Cairo and turns text into path outlines. The library
 * and the two shared typefaces are created on first use and then kept for the rest of the run. The
 * path functions only add to the context's current path, so the caller chooses how to fill or
 * stroke it.
 */
#include "Typefaces.h"

#include <cairo-ft.h>
#include <stdexcept>

FT_Library freetype() {
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) {
            throw std::runtime_error("cannot start FreeType");
        }
        // The handle is not closed here, so it is still valid when the shared typefaces release
        // their faces at exit.
        return opened;
    }();
    return library;
}

Typeface::Typeface(const std::string& path) {
    if (FT_New_Face(freetype(), path.c_str(), 0, &ftFace) != 0) {
        throw std::runtime_error("cannot open the font " + path +
                                 " (scripts/setup --assets installs it)");
    }
    fontFace = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
}

Typeface::~Typeface() {
    // The Cairo face is built on the FreeType face, so it is released first.
    cairo_font_face_destroy(fontFace);
    FT_Done_Face(ftFace);
}

const Typeface& roundedTypeface() {
    static const Typeface typeface(fontfiles::rounded);
    return typeface;
}

const Typeface& symbolTypeface() {
    static const Typeface typeface(fontfiles::symbols);
    return typeface;
}

namespace {

void useFont(cairo_t* cr, const Typeface& typeface, double size) {
    cairo_set_font_face(cr, typeface.cairoFace());
    cairo_set_font_size(cr, size);
}

} // namespace

void textPath(cairo_t* cr, const Typeface& typeface, const std::string& utf8, double size, double x,
              double baseline, TextAlign align) {
    // Restoring brings back the caller's font but keeps the new outline, because Cairo's path is
    // not part of the saved state.
    cairo_save(cr);
    useFont(cr, typeface, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, utf8.c_str(), &extents);
    double start = x;
    if (align == TextAlign::Centre) {
        // Alignment goes by the advance, not the ink: with an advance of 80 and x at 100, centred
        // text starts at 60 and right-aligned text at 20.
        start = x - extents.x_advance / 2;
    } else if (align == TextAlign::Right) {
        start = x - extents.x_advance;
    }
    cairo_move_to(cr, start, baseline);
    cairo_text_path(cr, utf8.c_str());
    cairo_restore(cr);
}

void centredTextPath(cairo_t* cr, const Typeface& typeface, const std::string& utf8, double size,
                     double cx, double cy) {
    cairo_save(cr);
    useFont(cr, typeface, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, utf8.c_str(), &extents);
    // Bearings run from the text origin to the ink's top left corner. With cx 50, a bearing of 2
    // and a width of 20, the origin goes to 38 and the ink spans 40 to 60. Vertically, cy 50 with
    // a bearing of -30 and a height of 30 puts the baseline at 65 and the ink from 35 to 65.
    cairo_move_to(cr, cx - extents.x_bearing - extents.width / 2,
                  cy - extents.y_bearing - extents.height / 2);
    cairo_text_path(cr, utf8.c_str());
    cairo_restore(cr);
}
