#include "scenes/MenuTexts.h"

#include "engine/media/nodes/Label.h"

#include <cstdio>
#include <vector>

engine::Label* createBoxedLabel(const std::string& text, float fontSize, const engine::Rect& box,
                                engine::TextAlignment alignment, engine::TextOverflow overflow) {
    engine::Label* label = engine::Label::create(menuFont, text, alignment);
    label->setFontSize(fontSize);
    label->setColor(engine::Color3B::white());
    label->setAlignment(alignment, engine::VerticalAlignment::Center);
    label->setOverflow(overflow);
    label->setDimensions(box.size.width, box.size.height);
    label->setPosition(box.getMidX(), box.getMidY());
    return label;
}

std::string fillNumber(const std::string& format, int number, std::size_t bufferSize) {
    std::vector<char> text(bufferSize, '\0');
    std::snprintf(text.data(), text.size(), format.c_str(), number);
    return text.data();
}
