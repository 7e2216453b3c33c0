/*
 * Renders a font at 36 pixels into a sheet of white glyphs and writes it with a .fnt text file of
 * metrics and kerning. writeBitmapFont chooses the characters, turns each into a Glyph, packs the
 * pictures, and finds their places again by code point when it prints the lines. The face must be
 * sized before anything is measured, rendered or shaped, because the ascender, advances and
 * kerning all follow from that size. The file holds whole pixels, while FreeType and HarfBuzz
 * measure in 64ths of a pixel.
 */
#include "BitmapFont.h"

#include "Canvas.h"
#include "FrameTable.h"
#include "Paint.h"
#include "SheetPacker.h"
#include "Typefaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <hb-ft.h>
#include <hb.h>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr int pixelSize = 36;
constexpr char32_t zorbSign = U'@';

// ASCII, then every letter and mark that French, German, Spanish and Portuguese write.
std::vector<char32_t> requiredCharacters() {
    // Gives 95 + 96 + 3 = 194 characters. The control codes between 0x7e and 0xa0 are skipped, and
    // the last three are added by hand because they lie outside Latin-1.
    std::vector<char32_t> characters;
    for (char32_t c = 0x20; c <= 0x7e; ++c) {
        characters.push_back(c);
    }
    for (char32_t c = 0xa0; c <= 0xff; ++c) {
        characters.push_back(c);
    }
    for (const char32_t c : {U'Œ', U'œ', U'Ÿ'}) {
        characters.push_back(c);
    }
    return characters;
}

// Typography the translations may use; drawn when the font has it.
constexpr char32_t typography[] = {U'ẞ', U'‘', U'’', U'‚', U'“', U'”', U'„',      U'–',
                                   U'—', U'…', U'•', U'‹', U'›', U'€', U'\u2009', U'\u202f'};

struct Glyph {
    char32_t code = 0;
    // Null for a character without ink, such as the space, which has only an advance.
    std::unique_ptr<Canvas> picture; // with one clear pixel around the ink
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
};

// Rounds to the nearest pixel, with halves going away from zero: 100 / 64 = 1.56 gives 2, and -32
// / 64 = -0.5 gives -1.
int rounded26dot6(long value) {
    return static_cast<int>(std::lround(value / 64.0));
}

// Renders one character of a face that has already been sized. The base is the distance from the
// top of the line to the baseline, and it turns FreeType's upward measure into a downward offset.
// The slot belongs to the face and is overwritten by the next load, so all that is needed is
// copied out here.
Glyph renderGlyph(FT_Face face, char32_t code, int base) {
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        throw std::runtime_error("cannot render U+" + std::to_string(static_cast<unsigned>(code)));
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.code = code;
    glyph.xadvance = rounded26dot6(slot->advance.x);
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0) {
        return glyph;
    }
    glyph.picture = std::make_unique<Canvas>(width + 2, height + 2);
    Canvas& canvas = *glyph.picture;
    // Cairo must finish its own drawing before the pixels are written directly, and must be told
    // afterwards that they changed.
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    for (int y = 0; y < height; ++y) {
        // Starts one row down and one pixel in, which leaves the clear border untouched.
        auto* row = reinterpret_cast<std::uint32_t*>(data + (y + 1) * stride) + 1;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t coverage = bitmap.buffer[y * bitmap.pitch + x];
            // White with premultiplied alpha: all four channels equal the coverage, so a
            // half-covered pixel of 0x80 becomes 0x80808080.
            row[x] = coverage << 24 | coverage << 16 | coverage << 8 | coverage;
        }
    }
    cairo_surface_mark_dirty(canvas.surface());
    // Both offsets step back by one pixel for the clear border. With a base of 34 and ink rising
    // 26 above the baseline, the picture starts 34 - 26 - 1 = 7 pixels down.
    glyph.xoffset = slot->bitmap_left - 1;
    glyph.yoffset = base - slot->bitmap_top - 1;
    return glyph;
}

// The ZORB sign: a coin with a Z cut through it, as tall as a capital letter.
Glyph zorbGlyph(FT_Face face, int base) {
    // Loaded for its metrics only; the O's height sets the size of the coin.
    FT_Load_Char(face, 'O', FT_LOAD_DEFAULT);
    const int capital = rounded26dot6(face->glyph->metrics.height);
    const int diameter = capital + 2;
    Glyph glyph;
    glyph.code = zorbSign;
    glyph.picture = std::make_unique<Canvas>(diameter + 2, diameter + 2);
    cairo_t* cr = glyph.picture->cr();
    // The extra pixel is the clear border: a coin of 28 sits in a picture of 30 with its centre at
    // 15.
    const double c = diameter / 2.0 + 1;
    setColour(cr, palette::white);
    cairo_arc(cr, c, c, diameter / 2.0, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    // From here on, drawing erases. The thin ring and the Z become transparent holes in the white
    // disc, so whatever lies behind the text shows through them.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, c, c, diameter / 2.0 - 2.2, 0, 2 * std::numbers::pi);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    centredTextPath(cr, roundedTypeface(), "Z", diameter * 0.78, c, c);
    cairo_fill(cr);
    // It stands on the baseline like a capital O, two pixels clear on either side.
    glyph.xoffset = 1;
    // The clear row on top puts the coin's lower edge one pixel below the baseline.
    glyph.yoffset = base - diameter;
    glyph.xadvance = diameter + 4;
    return glyph;
}

// Shapes short texts with one HarfBuzz font and a buffer that is reused between calls. It takes
// its scale from the face when it is constructed, so the face must have its size by then. It owns
// both raw handles, hence no copying.
class Shaper {
public:
    explicit Shaper(FT_Face face)
        : font(hb_ft_font_create_referenced(face)), buffer(hb_buffer_create()) {
        // Ligatures and contextual forms are switched off because they could merge or swap glyphs,
        // and a pair must stay two glyphs to be compared with its parts. Kerning is not in the
        // list and stays on.
        for (const char* feature : {"-liga", "-clig", "-dlig", "-calt"}) {
            hb_feature_t parsed;
            hb_feature_from_string(feature, -1, &parsed);
            features.push_back(parsed);
        }
    }
    ~Shaper() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
    }
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    // The advances of the shaped text in 26.6 units, or empty when it did not shape to one
    // glyph a character.
    std::vector<hb_position_t> advances(const std::u32string& text) {
        hb_buffer_clear_contents(buffer);
        // Clearing the buffer also drops its direction, script and language, so they are set again
        // for each text.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                            static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
        hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
        hb_shape(font, buffer, features.data(), static_cast<unsigned>(features.size()));
        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        std::vector<hb_position_t> result;
        if (count != text.size()) {
            return result;
        }
        for (unsigned i = 0; i < count; ++i) {
            // A pair adjustment may move the second glyph instead of shortening the first one's
            // advance, so its offset is counted too.
            result.push_back(positions[i].x_advance + (i > 0 ? positions[i].x_offset : 0));
        }
        return result;
    }

private:
    hb_font_t* font;
    hb_buffer_t* buffer;
    std::vector<hb_feature_t> features;
};

// The font carries its kerning only as pair adjustments, so each pair is shaped and compared
// with the two characters shaped alone.
std::map<std::pair<char32_t, char32_t>, int> kerningPairs(FT_Face face,
                                                          const std::vector<char32_t>& codes) {
    Shaper shaper(face);
    // Characters that do not shape to exactly one glyph get no entry here and so take no part in
    // kerning.
    std::map<char32_t, hb_position_t> alone;
    for (const char32_t code : codes) {
        const auto advance = shaper.advances(std::u32string(1, code));
        if (advance.size() == 1) {
            alone[code] = advance[0];
        }
    }
    std::map<std::pair<char32_t, char32_t>, int> pairs;
    // Tries every ordered pair, since "AV" and "VA" may differ. The 194 required characters alone
    // make over 37,000 pairs, so each character added to the list costs time.
    for (const char32_t first : codes) {
        for (const char32_t second : codes) {
            // The sign is left out because its picture is drawn here, so the font's own kerning
            // for that character does not fit it.
            if (first == zorbSign || second == zorbSign || !alone.contains(first) ||
                !alone.contains(second)) {
                continue;
            }
            const auto shaped = shaper.advances(std::u32string{first, second});
            if (shaped.size() != 2) {
                continue;
            }
            // The difference is rounded once, after summing. Advances of 1400 and 1500 alone but
            // 1290 and 1500 together give -110 / 64, or -2 pixels; a difference of -20 rounds to 0
            // and is dropped.
            const int amount = rounded26dot6(shaped[0] + shaped[1] - alone[first] - alone[second]);
            if (amount != 0) {
                pairs[{first, second}] = amount;
            }
        }
    }
    return pairs;
}

} // namespace

FontReport writeBitmapFont(const std::string& folder, const std::string& name) {
    // A face of its own: Cairo resizes the faces it draws with, and the ZORB sign is drawn
    // with Cairo while the glyphs are rendered.
    const Typeface typeface(fontfiles::rounded);
    FT_Face face = typeface.face();
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) {
        throw std::runtime_error("cannot size the rounded font to " + std::to_string(pixelSize));
    }
    const int base = rounded26dot6(face->size->metrics.ascender);
    const int lineHeight = rounded26dot6(face->size->metrics.height);

    std::vector<char32_t> codes;
    for (const char32_t code : requiredCharacters()) {
        // Two characters may be missing from the font: the sign is drawn by zorbGlyph, and the
        // no-break space borrows the ordinary space.
        if (code != zorbSign && code != 0xa0 && FT_Get_Char_Index(face, code) == 0) {
            throw std::runtime_error("the rounded font has no glyph for U+" +
                                     std::to_string(static_cast<unsigned>(code)));
        }
        codes.push_back(code);
    }
    for (const char32_t code : typography) {
        if (FT_Get_Char_Index(face, code) != 0) {
            codes.push_back(code);
        }
    }

    std::vector<Glyph> glyphs;
    for (const char32_t code : codes) {
        if (code == zorbSign) {
            glyphs.push_back(zorbGlyph(face, base));
        } else if (code == 0xa0 && FT_Get_Char_Index(face, code) == 0) {
            glyphs.push_back(renderGlyph(face, U' ', base));
            glyphs.back().code = code;
        } else {
            glyphs.push_back(renderGlyph(face, code, base));
        }
    }
    // Narrow no-break space (French punctuation), when the font lacks it: a thin space.
    if (FT_Get_Char_Index(face, 0x202f) == 0) {
        Glyph narrow = renderGlyph(face, U' ', base);
        narrow.code = 0x202f;
        // Integer division could reach 0, so the advance is kept at 1 or more; 9 becomes 4.
        narrow.xadvance = std::max(1, narrow.xadvance / 2);
        glyphs.push_back(std::move(narrow));
    }

    std::vector<FrameEntry> entries;
    std::map<std::string, std::unique_ptr<Canvas>> pictures;
    for (Glyph& glyph : glyphs) {
        if (glyph.picture) {
            const std::string key = std::to_string(static_cast<unsigned>(glyph.code));
            entries.push_back({key, name, glyph.picture->width(), glyph.picture->height()});
        }
    }
    // Pointers are taken only once entries is complete, because a growing vector would move its
    // elements. The layout refers to these entries too, so they must stay in place until the files
    // are written.
    std::vector<const FrameEntry*> order;
    for (const FrameEntry& entry : entries) {
        order.push_back(&entry);
    }
    const SheetLayout layout = packSheet(order);
    std::map<std::string, const PlacedFrame*> placed;
    for (const PlacedFrame& frame : layout.frames) {
        placed[frame.entry->name] = &frame;
    }
    for (Glyph& glyph : glyphs) {
        if (glyph.picture) {
            // Moving the picture empties the glyph, so the printing below tells drawn characters
            // from blank ones by their placement, not by the picture.
            pictures[std::to_string(static_cast<unsigned>(glyph.code))] = std::move(glyph.picture);
        }
    }

    const auto kernings = kerningPairs(face, codes);
    std::ostringstream fnt;
    fnt << "info face=\"" << face->family_name << "\" size=" << pixelSize
        << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
           "padding=0,0,0,0 spacing="
        << framePadding << "," << framePadding << "\n"
        << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << layout.width
        << " scaleH=" << layout.height << " pages=1 packed=0\n"
        << "page id=0 file=\"" << name << ".png\"\n"
        << "chars count=" << glyphs.size() << "\n";
    // The substitutes and the typography were appended out of order; sorting lists the characters
    // by rising code point.
    std::sort(glyphs.begin(), glyphs.end(),
              [](const Glyph& a, const Glyph& b) { return a.code < b.code; });
    for (const Glyph& glyph : glyphs) {
        const std::string key = std::to_string(static_cast<unsigned>(glyph.code));
        const auto found = placed.find(key);
        // A blank character still gets its line, with zeros for its rectangle and offsets, because
        // text needs its advance.
        const bool drawn = found != placed.end();
        fnt << "char id=" << static_cast<unsigned>(glyph.code)
            << " x=" << (drawn ? found->second->x : 0) << " y=" << (drawn ? found->second->y : 0)
            << " width=" << (drawn ? found->second->entry->width : 0)
            << " height=" << (drawn ? found->second->entry->height : 0)
            << " xoffset=" << (drawn ? glyph.xoffset : 0)
            << " yoffset=" << (drawn ? glyph.yoffset : 0) << " xadvance=" << glyph.xadvance
            << " page=0 chnl=15\n";
    }
    fnt << "kernings count=" << kernings.size() << "\n";
    for (const auto& [pair, amount] : kernings) {
        fnt << "kerning first=" << static_cast<unsigned>(pair.first)
            << " second=" << static_cast<unsigned>(pair.second) << " amount=" << amount << "\n";
    }

    writeSheetPage(folder, name, layout, pictures);
    writeTextFile((std::filesystem::path(folder) / (name + ".fnt")).string(), fnt.str());
    // The glyph count includes the blank characters, matching the chars count in the file.
    return {static_cast<int>(glyphs.size()), static_cast<int>(kernings.size()), layout.width,
            layout.height};
}
