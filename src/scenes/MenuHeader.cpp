#include "scenes/MenuHeader.h"

#include "audio/SoundManager.h"
#include "engine/core/Director.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "scenes/MenuTexts.h"

namespace {

// The round buttons hang this far below the top edge.
constexpr float buttonY = -35;

} // namespace

MenuHeader* MenuHeader::create(const std::string& iconFrame, const std::string& title) {
    return engine::create<MenuHeader>(iconFrame, title);
}

bool MenuHeader::init() {
    return Node::init();
}

bool MenuHeader::init(const std::string& iconFrame, const std::string& title) {
    if (!init()) {
        return false;
    }
    setPosition(0, engine::Director::getInstance().getVisibleSize().height);
    // The bar's picture hangs from its own top-left corner.
    addChild(engine::Sprite::create("menu_bar.png"), 1);
    button = addRoundButton(36, iconFrame);
    titleLabel = createBoxedLabel(title, 36, engine::Rect(91, -62, 540, 54),
                                  engine::TextAlignment::Left, engine::TextOverflow::ShrinkToFit);
    addChild(titleLabel, 2);
    subtitleLabel =
        createBoxedLabel("", 36, engine::Rect(15, -126, 610, 47), engine::TextAlignment::Center,
                         engine::TextOverflow::ShrinkToFit);
    addChild(subtitleLabel, 2);
    return true;
}

engine::Button* MenuHeader::addRoundButton(float x, const std::string& iconFrame) {
    engine::Button* round =
        engine::Button::create("icon_button_normal.png", "icon_button_pushed.png");
    round->setPosition(x, buttonY);
    round->setZoomScale(0.1f);
    round->setPressedActionEnabled(true);
    engine::Sprite* icon = engine::Sprite::create(iconFrame);
    const engine::Size& size = round->getContentSize();
    icon->setPosition(size.width / 2, size.height / 2);
    round->addChild(icon, 1);
    addChild(round, 1);
    return round;
}

void playMenuClick() {
    SoundManager::getSingletonPtr()->play(SoundManager::clickSound);
}
