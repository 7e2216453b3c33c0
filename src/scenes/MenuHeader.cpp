/*
 * Assembles the bar shared by the menus and offers its round button and text line to screens that
 * lay out their own bar. The header node sits at the screen's top edge and its children are placed
 * downwards from there. Both kinds of button come from createRoundButton, which keeps them at one
 * height and with one press effect.
 */
#include "scenes/MenuHeader.h"

#include "audio/SoundManager.h"
#include "engine/core/Director.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "scenes/MenuEntries.h"
#include "windows/GameLabels.h"

namespace {

// The round buttons hang this far below the top edge.
constexpr float buttonY = -35;

} // namespace

MenuHeader* MenuHeader::create(const std::string& iconFrame, const std::string& title) {
    return engine::create<MenuHeader>(iconFrame, title);
}

// Sets up the bare node only; the version with an icon and title calls it first and then adds the
// contents.
bool MenuHeader::init() {
    return Node::init();
}

bool MenuHeader::init(const std::string& iconFrame, const std::string& title) {
    if (!init()) {
        return false;
    }
    // With the node at the top edge, a child at -35 lies 35 below it on any screen height.
    setPosition(0, engine::Director::getInstance().getVisibleSize().height);
    // The bar's picture hangs from its own top-left corner.
    addChild(engine::Sprite::create("menu_bar.png"), 1);
    button = addRoundButton(36, iconFrame);
    titleLabel = createBoxedLabel(title, 36, engine::Rect(91, -62, 540, 54),
                                  engine::TextAlignment::Left, engine::TextOverflow::ShrinkToFit);
    addChild(titleLabel, 2);
    // Starts empty for the screen to fill in. The box spans from -126 to -79, below the title's
    // box, which ends at -62.
    subtitleLabel =
        createBoxedLabel("", 36, engine::Rect(15, -126, 610, 47), engine::TextAlignment::Center,
                         engine::TextOverflow::ShrinkToFit);
    addChild(subtitleLabel, 2);
    return true;
}

engine::Button* MenuHeader::addRoundButton(float x, const std::string& iconFrame) {
    engine::Button* round = createRoundButton(x);
    // The icon is a child of the button, so it moves and scales with it when pressed.
    centreOn(*round, engine::Sprite::create(iconFrame));
    addChild(round, 1);
    return round;
}

engine::Button* createRoundButton(float x) {
    engine::Button* round =
        engine::Button::create("icon_button_normal.png", "icon_button_pushed.png");
    round->setPosition(x, buttonY);
    round->setZoomScale(0.1f);
    round->setPressedActionEnabled(true);
    return round;
}

engine::Label* createBarLabel(float width, engine::Vec2 centre, engine::TextAlignment alignment) {
    constexpr float height = 54;
    return createBoxedLabel(
        "", 28, engine::Rect(centre.x - width / 2, centre.y - height / 2, width, height), alignment,
        engine::TextOverflow::ShrinkToFit);
}

void playMenuClick() {
    SoundManager::getSingletonPtr()->play(SoundManager::clickSound);
}
