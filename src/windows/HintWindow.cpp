/*
 * Runs a yes-or-no question about spending ZORBs that turns into a set of free offers when the
 * balance is too low. Layout and state are kept apart: updateGUI() sizes the window and places the
 * labels and buttons, while refresh(), run on each update while the window is visible, sets the
 * texts and decides which controls show. The offer tiles carry their offer in their tag, which
 * both refresh() and the touch handler read back. A changed amount or balance therefore needs no
 * call to redraw anything.
 */
#include "windows/HintWindow.h"

#include "audio/SoundManager.h"
#include "common/Translation.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "engine/media/widgets/Button.h"
#include "services/ConfigManager.h"
#include "windows/GameLabels.h"
#include "windows/ItemTile.h"

#include <cstdio>
#include <vector>

namespace {

// The room a custom text takes under the question.
constexpr float customTextRoom = 80;

engine::Label* createCentredLabel(const std::string& text, const engine::Color3B& colour) {
    return createGameLabel(text, 32, colour, engine::TextAlignment::Center,
                           engine::TextOverflow::ShrinkToFit);
}

// The format must hold one integer conversion at most, as a single value is passed. A result
// longer than 511 characters is cut to fit, still ending in a null.
std::string formatted(const std::string& format, int value) {
    char text[512];
    std::snprintf(text, sizeof text, format.c_str(), value);
    return text;
}

std::string priceTile(int zorbs) {
    char text[32];
    std::snprintf(text, sizeof text, "+%d@", zorbs);
    return text;
}

} // namespace

HintWindow* HintWindow::create() {
    return engine::create<HintWindow>();
}

bool HintWindow::init() {
    if (!Window::init()) {
        return false;
    }
    setTitle("");
    // One ZORB is the price until setHintAmount() is called, so an owner with another price sets
    // it after creating the window.
    hintAmount = 1;
    // Without this the per-frame update would not run, and the title and message would keep their
    // placeholders.
    scheduleUpdate();
    return true;
}

void HintWindow::buildContent() {
    engine::Node* frame = getFrameSprite();

    messageLabel = createCentredLabel("Title", engine::Color3B::white());
    frame->addChild(messageLabel);
    customTextLabel = createCentredLabel("", {198, 108, 255});
    frame->addChild(customTextLabel);

    yesButton = addFrameButton(engine::Button::create("yes.png"), 1);
    yesButton->setColor({184, 247, 92});
    noButton = addFrameButton(engine::Button::create("no.png"), 0);
    noButton->setColor({249, 136, 136});
    // Shares index 0 with the no button, so a delegate sees closing as a refusal.
    closeButton = addFrameButton(engine::Button::create("close_button.png"), 0);

    videoItem = createItemButton(priceTile(5), {184, 247, 92}, "icon_ad_big.png");
    // The tag links the tile to its offer; refresh() and offerButtonClicked() cast it back to the
    // enum.
    videoItem->setTag(ConfigManager::RewardedVideoOffer);
    shareItem = createItemButton(priceTile(20), {109, 132, 180}, "icon_facebook_big.png");
    shareItem->setTag(ConfigManager::FacebookShareOffer);
}

engine::Button* HintWindow::createItemButton(const std::string& text, const engine::Color3B& colour,
                                             const std::string& iconFrame) {
    ItemTileStyle style;
    style.labelWidthInset = 8;
    style.labelHeightInset = 2;
    style.labelOverflow = engine::TextOverflow::ShrinkToFit;
    engine::Button* tile = createItemTile(text, colour, iconFrame, style);
    tile->addTouchEventListener([this](engine::Button* sender, engine::TouchPhase kind) {
        offerButtonClicked(sender, kind);
    });
    getFrameSprite()->addChild(tile);
    return tile;
}

// Nothing is redrawn here: the next refresh() compares the balance with the new amount.
void HintWindow::setHintAmount(int amount) {
    hintAmount = amount;
}

void HintWindow::setCustomText(const std::string& text) {
    customText = text;
    customTextLabel->setString(text);
}

void HintWindow::updateGUI() {
    Window::updateGUI();
    const bool withText = !customText.empty();
    // The custom text sits at the bottom of the content, so buttons move up by this much to clear
    // it: they stand 160 above the content's bottom with a text and 80 without.
    const float a = withText ? customTextRoom : 0;
    setSize(withText ? engine::Size(620, 380) : engine::Size(620, 300));

    const engine::Rect& content = getContentRect();
    const float cx = content.getMinX();
    const float cy = content.getMinY();
    const float cw = content.size.width;
    const float ch = content.size.height;
    if (withText) {
        customTextLabel->setFontSize(36);
        customTextLabel->setPosition(cx + cw / 2, cy + 40);
        customTextLabel->setDimensions(cw - 30, 80);
    }
    messageLabel->setFontSize(36);
    messageLabel->setPosition(cx + cw / 2, cy + ch - 30);
    messageLabel->setDimensions(cw - 30, 60);
    yesButton->setPosition(cx + cw - 175, cy + 80 + a);
    noButton->setPosition(cx + 175, cy + 80 + a);
    const engine::Size& size = getSize();
    closeButton->setPosition(size.width - 23, size.height - 23);
}

void HintWindow::update(float dt) {
    Window::update(dt);
    if (isVisible()) {
        refresh();
    }
}

void HintWindow::refresh() {
    ConfigManager& config = *ConfigManager::getSingletonPtr();
    const int balance = config.getHintsNbr();
    setTitle(formatted(trCount("ZORB left: %d", "ZORBs left: %d", balance), balance));

    // A balance equal to the price is enough: 30 ZORBs pay for an item costing 30, while 29 bring
    // up the offers.
    const bool enough = balance >= hintAmount;
    if (!enough) {
        // The message names the whole price, not the shortfall: with 10 ZORBs and a price of 30 it
        // asks for 30. The amount is passed twice, once to choose singular or plural and once to
        // fill in the number.
        messageLabel->setString(
            hintAmount == 1
                ? tr("You have no ZORB left!")
                : formatted(trCount("%d ZORB is required!", "%d ZORBs are required!", hintAmount),
                            hintAmount));
        // Just the tiles on offer are collected, so that a single one ends up in the middle
        // instead of leaving a gap for the other.
        std::vector<engine::Button*> shown;
        for (engine::Button* tile : {videoItem, shareItem}) {
            const bool available =
                config.isOfferAvailable(static_cast<ConfigManager::StoreOffer>(tile->getTag()));
            tile->setVisible(available);
            if (available) {
                setItemTileEnabled(*tile, true);
                shown.push_back(tile);
            }
        }
        const engine::Rect& content = getContentRect();
        // Tiles stand 10 above the content's bottom, or 90 when the custom text takes the room
        // below them.
        const float a = customText.empty() ? 0 : customTextRoom;
        spreadItemTiles(shown, content.getMinX(), content.size.width, content.getMinY() + 10 + a);
    } else {
        messageLabel->setString(
            hintAmount == 1
                ? tr("Use 1 ZORB?")
                : formatted(trCount("Use %d ZORB?", "Use %d ZORBs?", hintAmount), hintAmount));
        // Both tiles must be hidden here, since they may still be showing from a frame when the
        // balance was too low.
        videoItem->setVisible(false);
        shareItem->setVisible(false);
    }
    yesButton->setVisible(enough);
    noButton->setVisible(enough);
    // Closing stays possible in both states; without enough ZORBs it is the one frame button left.
    closeButton->setVisible(true);
}

void HintWindow::offerButtonClicked(engine::Button* sender, engine::TouchPhase kind) {
    if (kind == engine::TouchPhase::Began) {
        SoundManager::getSingletonPtr()->play(SoundManager::clickSound);
    } else if (kind == engine::TouchPhase::Ended) {
        const auto offer = static_cast<ConfigManager::StoreOffer>(sender->getTag());
        ConfigManager& config = *ConfigManager::getSingletonPtr();
        // Asked again at the release, because the offer may have gone since the tile was last
        // refreshed. The reward shows up through the balance that refresh() reads.
        if (config.isOfferAvailable(offer)) {
            config.takeOffer(offer);
        }
    }
}
