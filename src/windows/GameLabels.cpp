/*
 * Builds the text labels that windows share and fits them to rectangles. The boxed variant goes
 * through the other two functions, so font, overflow and placing are decided in one place each.
 */
#include "windows/GameLabels.h"

#include "engine/media/nodes/Label.h"

engine::Label* createGameLabel(const std::string& text, float fontSize,
                               const engine::Color3B& colour, engine::TextAlignment alignment,
                               engine::TextOverflow overflow) {
    engine::Label* label = engine::Label::create(gameFont, text, alignment);
    label->setFontSize(fontSize);
    label->setColor(colour);
    label->setAlignment(alignment, engine::VerticalAlignment::Center);
    label->setOverflow(overflow);
    return label;
}

engine::Label* createBoxedLabel(const std::string& text, float fontSize, const engine::Rect& box,
                                engine::TextAlignment alignment, engine::TextOverflow overflow) {
    engine::Label* label =
        createGameLabel(text, fontSize, engine::Color3B::white(), alignment, overflow);
    placeLabel(*label, box);
    return label;
}

// The position is the middle of the box, not its corner: a box at (116, 31) sized 405 by 59 puts
// the label at (318.5, 60.5).
void placeLabel(engine::Label& label, const engine::Rect& box) {
    label.setPosition(box.getMidX(), box.getMidY());
    label.setDimensions(box.size.width, box.size.height);
}
