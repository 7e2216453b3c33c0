/*
 * Six item tiles are built once and kept; what changes is which of them are shown, where they
 * stand and whether they are enabled. setPowerUps() stores the offer and writes the prices,
 * setGameoverMode() picks the wording and the corner button, and neither touches the row of tiles.
 * On each visible frame update() calls refresh(), which reads the balance and the reward offers
 * from ConfigManager and works the row out anew, so a change in either shows without any
 * notification. Both setters use widgets made by buildContent(), so init() must have run first.
 */
#include "windows/PuzzleLostWindow.h"

#include "common/Translation.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "engine/media/widgets/Button.h"
#include "services/ConfigManager.h"
#include "windows/GameLabels.h"
#include "windows/ItemTile.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The format must hold exactly one %d, as value is the only argument. The buffer keeps 31
// characters; the longest text made here, "@ZORBs: " with an eleven-character number, needs 19.
std::string numbered(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Gives null when the tile has no Title, or when Title has no child named Label of the label type;
// setPowerUps() then leaves that tile's text alone.
engine::Label* priceLabelOf(const engine::Button& tile) {
    engine::Node* top = tile.getChildByName("Title");
    return top != nullptr ? dynamic_cast<engine::Label*>(top->getChildByName("Label")) : nullptr;
}

} // namespace

PuzzleLostWindow* PuzzleLostWindow::create() {
    return engine::create<PuzzleLostWindow>();
}

// Window::init() already runs this class's buildContent() and updateGUI(), at the base's default
// size; setSize() then lays the window out again for 620 by 380. Without scheduleUpdate() the
// frame updates that drive refresh() would not come.
bool PuzzleLostWindow::init() {
    if (!Window::init()) {
        return false;
    }
    setSize({620, 380});
    scheduleUpdate();
    return true;
}

void PuzzleLostWindow::buildContent() {
    engine::Node* frame = getFrameSprite();

    messageLabel =
        createGameLabel("Title", 32, engine::Color3B::white(), engine::TextAlignment::Center,
                        engine::TextOverflow::ShrinkToFit);
    frame->addChild(messageLabel);

    balanceLabel = createGameLabel("", 24, engine::Color3B::white(), engine::TextAlignment::Left,
                                   engine::TextOverflow::ResizeHeight);
    frame->addChild(balanceLabel);

    replayButton = addFrameButton(engine::Button::create("icon_replay.png"), 0);
    closeButton = addFrameButton(engine::Button::create("close_button.png"), 8);

    // The last argument is the tag the delegate receives, so renumbering the tiles changes what a
    // press means to it. The two earning tiles get their amounts here, while the four power-ups
    // stay blank until setPowerUps() writes their prices.
    videoItem = createItemButton(numbered("+%d@", 5), {184, 247, 92}, "icon_ad_big.png", 1);
    shareItem = createItemButton(numbered("+%d@", 20), {109, 132, 180}, "icon_facebook_big.png", 2);
    hintItem = createItemButton("", {255, 175, 117}, "icon_hint_big.png", 4);
    oneMoreItem = createItemButton("", {255, 130, 219}, "icon_onemore_big.png", 5);
    bombItem = createItemButton("", {198, 108, 255}, "icon_bomb_big.png", 6);
    skipItem = createItemButton("", {134, 193, 249}, "icon_skip_big.png", 7);

    // The step number is a child of the hint tile's icon, so it moves and hides with the tile. The
    // lookup relies on the tile having a Content child with an Icon inside it.
    engine::Node* hintIcon = hintItem->getChildByName("Content")->getChildByName("Icon");
    const engine::Size& iconSize = hintIcon->getContentSize();
    hintStepLabel = createGameLabel("", 28, {80, 80, 80}, engine::TextAlignment::Center,
                                    engine::TextOverflow::None);
    hintStepLabel->setPosition(iconSize.width / 2, iconSize.height / 2 + 10);
    hintStepLabel->setDimensions(iconSize.width, iconSize.height);
    hintIcon->addChild(hintStepLabel);
}

engine::Button* PuzzleLostWindow::createItemButton(const std::string& text,
                                                   const engine::Color3B& colour,
                                                   const std::string& iconFrame, int tag) {
    ItemTileStyle style;
    style.labelWidthInset = 10;
    style.labelHeightInset = 6;
    style.labelOverflow = engine::TextOverflow::ResizeHeight;
    style.namedParts = true;
    engine::Button* tile = createItemTile(text, colour, iconFrame, style);
    tile->setTag(tag);
    listenToButton(tile);
    getFrameSprite()->addChild(tile);
    return tile;
}

// Replay and close exclude each other. A changed title makes setTitle() lay the window out again,
// which blanks the balance until the next refresh().
void PuzzleLostWindow::setGameoverMode(bool gameOver) {
    setTitle(gameOver ? tr("Game Over") : tr("Power-Up"));
    messageLabel->setString(gameOver ? tr("No more touches!") : tr("Pick a power-up:"));
    replayButton->setVisible(gameOver);
    closeButton->setVisible(!gameOver);
}

// Prices step by one around the base cost and never fall below 1: a base of 4 gives hint 3, bomb 4
// and one more 5, while a base of 0 gives 1 for all three. The flags take effect at the next
// refresh(), but the price texts change at once.
void PuzzleLostWindow::setPowerUps(int step, bool oneMore, bool bomb, bool skip, int baseCost) {
    hintStep = step;
    oneMoreEnabled = oneMore;
    bombEnabled = bomb;
    skipEnabled = skip;
    hintCost = std::max(1, baseCost - 1);
    bombCost = std::max(1, baseCost);
    oneMoreCost = baseCost + 1 > 0 ? baseCost + 1 : 1;

    hintStepLabel->setString(hintStep > 0 ? std::to_string(hintStep) : std::string());
    const std::pair<engine::Button*, int> prices[] = {{hintItem, hintCost},
                                                      {oneMoreItem, oneMoreCost},
                                                      {bombItem, bombCost},
                                                      {skipItem, skipCost}};
    for (const auto& [tile, price] : prices) {
        if (engine::Label* label = priceLabelOf(*tile)) {
            label->setString(numbered("%d@", price));
        }
    }
}

void PuzzleLostWindow::updateGUI() {
    Window::updateGUI();
    const engine::Rect& content = getContentRect();
    const float cx = content.getMinX();
    const float cy = content.getMinY();
    const float cw = content.size.width;
    const float ch = content.size.height;
    messageLabel->setFontSize(36);
    messageLabel->setPosition(cx + cw / 2, cy + ch - 30);
    messageLabel->setDimensions(cw - 30, 60);
    // Left blank on purpose by every layout: refresh() writes the balance on the next visible
    // frame.
    balanceLabel->setString("");
    balanceLabel->setFontSize(36);
    balanceLabel->setPosition(cx + 215, cy + 35);
    balanceLabel->setDimensions(400, 70);
    replayButton->setPosition(cx + cw - 33, cy + 33);
    const engine::Size& size = getSize();
    closeButton->setPosition(size.width - 23, size.height - 23);
}

void PuzzleLostWindow::update(float dt) {
    Window::update(dt);
    if (isVisible()) {
        refresh();
    }
}

void PuzzleLostWindow::refresh() {
    const ConfigManager& config = *ConfigManager::getSingletonPtr();
    const int balance = config.getHintsNbr();
    balanceLabel->setString(numbered("@ZORBs: %d", balance));

    const bool video = config.isRewardAvailable(ConfigManager::InGameHintReward);
    const bool share = config.isOfferAvailable(ConfigManager::FacebookShareOffer);
    // Only these three prices decide whether ZORBs count as short, even for a power-up the level
    // does not allow; the skip price has no say. With prices 3, 5 and 4, a balance of 4 is short
    // and 5 is not.
    const bool allAffordable = balance >= hintCost && balance >= oneMoreCost && balance >= bombCost;
    const bool nothingToSpend = hintStep <= 0 && !oneMoreEnabled && !bombEnabled;

    std::vector<engine::Button*> row;
    if (!allAffordable && !nothingToSpend) {
        if (video) {
            row.push_back(videoItem);
        }
        // Skipping takes a place in the row, so the share then makes way for it.
        if (!skipEnabled && share) {
            row.push_back(shareItem);
        }
        // With neither source available the video tile still goes in, and is disabled further
        // down, so the row shows that ZORBs can be earned. With skipping on it is left out
        // instead. The row thus holds three to five tiles.
        if (!skipEnabled && !video && !share) {
            row.push_back(videoItem);
        }
    }
    row.push_back(hintItem);
    row.push_back(bombItem);
    row.push_back(oneMoreItem);
    if (skipEnabled) {
        row.push_back(skipItem);
    }

    // The tiles left out must be hidden explicitly, since all six stay children of the frame and
    // keep their last position.
    for (engine::Button* tile : {videoItem, shareItem, hintItem, oneMoreItem, bombItem, skipItem}) {
        tile->setVisible(std::find(row.begin(), row.end(), tile) != row.end());
    }
    const engine::Rect& content = getContentRect();
    spreadItemTiles(row, content.getMinX(), content.size.width, content.getMinY() + 90);

    setItemTileEnabled(*videoItem, video);
    setItemTileEnabled(*shareItem, share);
    setItemTileEnabled(*hintItem, balance >= hintCost && hintStep > 0);
    setItemTileEnabled(*oneMoreItem, balance >= oneMoreCost && oneMoreEnabled);
    setItemTileEnabled(*bombItem, balance >= bombCost && bombEnabled);
    setItemTileEnabled(*skipItem, balance >= skipCost && skipEnabled);
}
