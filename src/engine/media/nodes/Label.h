#pragma once

#include "engine/core/Node.h"
#include "engine/media/text/FontCache.h"
#include "engine/media/text/TextLayout.h"

#include <memory>
#include <string>

namespace engine {

// A text in a bitmap font (the AngelCode BMFont text format), drawn in the node's colour and
// opacity. The content size is the box (the dimensions) where one is set, otherwise the
// text's own size; with the resize-height overflow the height follows the text. The anchor is
// the centre. A font that cannot be loaded makes a label that draws nothing.
class Label : public Node {
public:
    static Label* create(const std::string& fontFile, const std::string& text,
                         TextAlignment alignment = TextAlignment::Left);
    bool init() override;
    bool init(const std::string& fontFile, const std::string& text, TextAlignment alignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text; }
    // 0: the font's own size.
    void setFontSize(float size);
    float getFontSize() const { return style.fontSize; }
    // The box the text is laid out in; 0 leaves that side to the text.
    void setDimensions(float width, float height);
    Size getDimensions() const { return {style.boxWidth, style.boxHeight}; }
    void setAlignment(TextAlignment horizontal, VerticalAlignment vertical);
    void setHorizontalAlignment(TextAlignment horizontal);
    void setVerticalAlignment(VerticalAlignment vertical);
    TextAlignment getHorizontalAlignment() const { return style.alignment; }
    VerticalAlignment getVerticalAlignment() const { return style.verticalAlignment; }
    void setOverflow(TextOverflow overflow);
    TextOverflow getOverflow() const { return style.overflow; }
    void setWordWrap(bool on);
    // The height of one line (0: the font's) and the room added between lines, at the font size.
    void setLineHeight(float height);
    void setLineSpacing(float spacing);
    // As laid out: shrinking to fit makes them smaller.
    float getLineHeight() const { return layout.lineHeight; }
    float getLineSpacing() const { return layout.lineSpacing; }
    int getStringNumLines() const { return layout.lineCount; }
    // Font pixels to label units, after any shrinking.
    float getTextScale() const { return layout.scale; }
    const TextLayout& getLayout() const { return layout; }

    void draw(Renderer& renderer, const Transform& world, const Color4B& displayed) override;

private:
    void relayout();

    std::shared_ptr<const LoadedFont> font;
    std::string text;
    TextStyle style;
    TextLayout layout;
};

} // namespace engine
