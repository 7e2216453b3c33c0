#include "scenes/TutorialTextBox.h"

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "windows/GameLabels.h"

#include <algorithm>

namespace {

constexpr float margin = 20;
constexpr float fadeTime = 0.5f;

} // namespace

engine::NineSliceSprite* showTutorialTextBox(engine::Node& layer, const std::string& text,
                                             float duration) {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float textWidth = 0.8f * visible.width;

    engine::Label* label =
        createGameLabel(text, 28, engine::Color3B::white(), engine::TextAlignment::Center,
                        engine::TextOverflow::ResizeHeight);
    label->setDimensions(textWidth, 0.5f * visible.height);

    const auto lines = static_cast<float>(label->getStringNumLines());
    const float textHeight =
        lines * label->getLineHeight() + std::max(0.0f, lines - 1) * label->getLineSpacing();

    engine::NineSliceSprite* box = engine::NineSliceSprite::create("text_box.png");
    box->setCascadeOpacityEnabled(true);
    box->setContentSize({textWidth + margin, textHeight + margin});
    box->setPosition(visible.width / 2, visible.height / 2);
    label->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
    box->addChild(label);
    layer.addChild(box, 9999);

    box->runAction(engine::Sequence::create({engine::DelayTime::create(duration - fadeTime),
                                             engine::FadeOut::create(fadeTime),
                                             engine::RemoveSelf::create()}));
    return box;
}
