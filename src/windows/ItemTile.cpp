/*
 * Builds the tiles that windows use for offers and lays them out in a row. A tile is a button
 * holding two plates, the tinted one with the icon and above it the one with the text, so moving
 * or fading the button carries the whole tile along. Spreading relies on the fixed tile width and
 * on the bottom-middle anchor set at creation.
 */
#include "windows/ItemTile.h"

#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "windows/GameLabels.h"

namespace {
constexpr float tileWidth = 109;
constexpr float tileHeight = 134;
} // namespace

engine::Button* createItemTile(const std::string& text, const engine::Color3B& colour,
                               const std::string& iconFrame, const ItemTileStyle& style) {
    engine::Button* tile = engine::create<engine::Button>();
    tile->setNineSliceEnabled(true);
    tile->setAnchorPoint({0.5f, 0});
    tile->setContentSize({tileWidth, tileHeight});
    tile->setZoomScale(0.05f);
    tile->setPressedActionEnabled(true);
    // Opacity passes down through the button and both plates, so setItemTileEnabled() can fade the
    // parts by changing the tile alone.
    tile->setCascadeOpacityEnabled(true);

    engine::Sprite* content = engine::Sprite::create("bonus_item_content.png");
    content->setColor(colour);
    content->setAnchorPoint({0, 0});
    content->setPosition(0, 0);
    content->setCascadeOpacityEnabled(true);
    tile->addChild(content);

    const engine::Size& contentSize = content->getContentSize();
    engine::Sprite* icon = engine::Sprite::create(iconFrame);
    icon->setPosition(contentSize.width / 2, contentSize.height / 2);
    content->addChild(icon);

    engine::Sprite* top = engine::Sprite::create("bonus_item_top.png");
    top->setAnchorPoint({0, 0});
    // The price plate starts where the tinted plate ends, so its place follows the height of that
    // image.
    top->setPosition(0, contentSize.height);
    top->setCascadeOpacityEnabled(true);
    tile->addChild(top);

    const engine::Size& topSize = top->getContentSize();
    engine::Label* label =
        createGameLabel(text, 24, {80, 80, 80}, engine::TextAlignment::Center, style.labelOverflow);
    label->setDimensions(topSize.width - style.labelWidthInset,
                         topSize.height - style.labelHeightInset);
    label->setPosition(topSize.width / 2, topSize.height / 2);
    top->addChild(label);

    // Names are optional; a window that looks up parts by name must ask for them in the style.
    if (style.namedParts) {
        content->setName("Content");
        icon->setName("Icon");
        top->setName("Title");
        label->setName("Label");
    }
    return tile;
}

void setItemTileEnabled(engine::Button& tile, bool on) {
    tile.setEnabled(on);
    tile.setOpacity(on ? 255 : 128);
}

void spreadItemTiles(const std::vector<engine::Button*>& tiles, float left, float width, float y) {
    const auto count = static_cast<float>(tiles.size());
    // The gaps between tiles and at both ends are equal. Two tiles in a width of 518 leave (518 -
    // 218) / 3 = 100 for each gap, with middles at 154.5 and 363.5 from the left. An empty list
    // divides by 1 and places nothing; tiles wider in total than the room get a negative gap and
    // overlap.
    const float gap = (width - tileWidth * count) / (count + 1);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const float x = left + gap + static_cast<float>(i) * (gap + tileWidth) + tileWidth / 2;
        tiles[i]->setPosition(x, y);
    }
}
