/*
 * Lays text out whenever the text or a style setting is set, and draws the stored glyphs as
 * textured quads. The setters change the style and then call relayout, which refreshes both the
 * glyphs and the content size, so draw only has to walk the finished layout. The font comes from
 * the shared font cache and may be absent, which leaves a label that keeps its settings but draws
 * nothing.
 */
#include "engine/media/nodes/Label.h"

#include "engine/media/QuadDrawing.h"

namespace engine {

Label* Label::create(const std::string& fontFile, const std::string& text,
                     TextAlignment alignment) {
    return engine::create<Label>(fontFile, text, alignment);
}

bool Label::init() {
    setAnchorPoint({0.5f, 0.5f});
    return Node::init();
}

bool Label::init(const std::string& fontFile, const std::string& initialText,
                 TextAlignment alignment) {
    if (!init()) {
        return false;
    }
    font = FontCache::getInstance().getFont(fontFile);
    text = initialText;
    style.alignment = alignment;
    // Comes last because the layout reads the font, the text and the style set above.
    relayout();
    return true;
}

void Label::setString(const std::string& value) {
    // Setting the same text again costs no new layout.
    if (value != text) {
        text = value;
        relayout();
    }
}

void Label::setFontSize(float size) {
    style.fontSize = size;
    relayout();
}

void Label::setDimensions(float width, float height) {
    style.boxWidth = width;
    style.boxHeight = height;
    relayout();
}

void Label::setAlignment(TextAlignment horizontal, VerticalAlignment vertical) {
    style.alignment = horizontal;
    style.verticalAlignment = vertical;
    relayout();
}

void Label::setHorizontalAlignment(TextAlignment horizontal) {
    // Passes the current vertical alignment along so that only the horizontal one changes.
    setAlignment(horizontal, style.verticalAlignment);
}

void Label::setVerticalAlignment(VerticalAlignment vertical) {
    setAlignment(style.alignment, vertical);
}

void Label::setOverflow(TextOverflow overflow) {
    style.overflow = overflow;
    relayout();
}

void Label::setWordWrap(bool on) {
    style.wordWrap = on;
    relayout();
}

void Label::setLineHeight(float height) {
    style.lineHeight = height;
    relayout();
}

void Label::setLineSpacing(float spacing) {
    style.lineSpacing = spacing;
    relayout();
}

void Label::relayout() {
    if (!font) {
        // Clears the glyphs and takes the box as the size, so the node still has the dimensions
        // asked for.
        layout = TextLayout{};
        setContentSize({style.boxWidth, style.boxHeight});
        return;
    }
    layout = layOutText(font->font, text, style);
    setContentSize({layout.width, layout.height});
}

void Label::draw(Renderer& renderer, const Transform& world, const Color4B& displayed) {
    if (!font) {
        return;
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // The negative test must come before the cast, which would turn −1 into a huge index.
        // Glyphs whose page is absent are skipped while the rest are drawn.
        if (glyph.page < 0 || static_cast<std::size_t>(glyph.page) >= font->pages.size() ||
            !font->pages[glyph.page]) {
            continue;
        }
        const Texture* page = font->pages[glyph.page].get();
        const Size pixels = page->getPixelSize();
        // Source pixels become fractions of the page: x 32 with width 16 on a 128-pixel page gives
        // 0.25 to 0.375.
        const TextureArea area{static_cast<float>(glyph.sourceX) / pixels.width,
                               static_cast<float>(glyph.sourceY) / pixels.height,
                               static_cast<float>(glyph.sourceX + glyph.sourceWidth) / pixels.width,
                               static_cast<float>(glyph.sourceY + glyph.sourceHeight) /
                                   pixels.height};
        drawQuad(renderer, page, world, Rect(glyph.x, glyph.y, glyph.width, glyph.height), area,
                 displayed, BlendMode::Normal);
    }
}

} // namespace engine
