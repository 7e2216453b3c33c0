/*
 * Builds the gallery screen by filling a scene with one group of nodes after another, at fixed
 * places on the design area. The init that takes a font file sets up the base scene first and then
 * calls the add methods, which keep most of the nodes they create in public fields for callers to
 * reach. Text groups receive the font file, while sprites, panels, buttons and rings name frames
 * of the gallery sheet, which has to be loaded beforehand. Touches on the buttons are passed on
 * through the onButton callback.
 */
#include "engine/gallery/GalleryScene.h"

#include "engine/gallery/GalleryPictures.h"
#include "engine/media/nodes/ColorLayer.h"

namespace engine::gallery {

namespace {

constexpr float labelBoxWidth = 145;
constexpr float labelBoxHeight = 120;
constexpr float labelRowCentre = 635;

// The step of 157 is the box width of 145 plus a gap of 12. The centres run from 84.5 to 555.5 for
// indices 0 to 3, so the last box ends at 628 and leaves the same margin of 12 on the right of a
// 640 wide design.
float labelBoxCentreX(int index) {
    return 12 + labelBoxWidth / 2 + 157 * static_cast<float>(index);
}

} // namespace

GalleryScene* GalleryScene::create(const std::string& fontFile) {
    return engine::create<GalleryScene>(fontFile);
}

// Prepares only the base scene; the overload with a font file calls this and then adds the
// contents.
bool GalleryScene::init() {
    return Scene::init();
}

bool GalleryScene::init(const std::string& fontFile) {
    if (!init()) {
        return false;
    }
    // The negative order keeps the background beneath its siblings, whatever is added later.
    addChild(ColorLayer::create(colors::background), -10);
    addSprites();
    addPanels(fontFile);
    addLabels(fontFile);
    addButtons(fontFile);
    addRings();
    addLists(fontFile);
    addShapes();
    return true;
}

void GalleryScene::addSprites() {
    plainTile = Sprite::create("tile.png");
    plainTile->setPosition(60, 890);
    turnedTile = Sprite::create("tile.png");
    turnedTile->setPosition(160, 890);
    turnedTile->setRotation(30);
    turnedTile->setScale(1.5f);
    stretchedTile = Sprite::create("tile.png");
    stretchedTile->setPosition(280, 890);
    stretchedTile->setRotation(-45);
    stretchedTile->setScale(2, 0.6f);
    for (Sprite* tile : {plainTile, turnedTile, stretchedTile}) {
        addChild(tile);
    }
    const std::array<Color3B, 2> glowColors{{{255, 140, 0}, {0, 160, 255}}};
    for (std::size_t i = 0; i < glows.size(); ++i) {
        glows[i] = Sprite::create("glow.png");
        glows[i]->setBlendMode(BlendMode::Additive);
        glows[i]->setColor(glowColors[i]);
        // A 64 pixel glow at this scale is about 102 units wide, while the two centres are only 50
        // apart, so they overlap and the additive blending shows where their colours sum.
        glows[i]->setScale(1.6f);
        glows[i]->setPosition(410 + 50 * static_cast<float>(i), 890);
        addChild(glows[i]);
    }
    // Its pivot is the middle of its left edge: it turns about that point.
    pivotBar = Sprite::create("bar.png");
    pivotBar->setPosition(540, 890);
    pivotBar->setRotation(-30);
    pivotBar->setScale(1.5f);
    addChild(pivotBar);
}

void GalleryScene::addPanels(const std::string& fontFile) {
    widePanel = NineSliceSprite::create("panel.png");
    widePanel->setContentSize({300, 90});
    widePanel->setPosition(170, 765);
    addChild(widePanel);
    Label* caption = Label::create(fontFile, "Nine slices");
    caption->setFontSize(20);
    caption->setColor({60, 40, 120});
    // A child's position is in its parent's coordinates: (150, 45) is the middle of the 300 by 90
    // panel and has to change with its size.
    caption->setPosition(150, 45);
    widePanel->addChild(caption);
    smallPanel = NineSliceSprite::create("panel.png");
    smallPanel->setContentSize({180, 50});
    smallPanel->setPosition(470, 765);
    addChild(smallPanel);
}

void GalleryScene::addLabels(const std::string& fontFile) {
    struct Setting {
        const char* text;
        TextAlignment alignment;
        VerticalAlignment vertical;
        TextOverflow overflow;
        float fontSize;
    };
    const std::array<Setting, 4> settings{{
        {"Left top", TextAlignment::Left, VerticalAlignment::Top, TextOverflow::None, 20},
        {"Centred and wrapped été", TextAlignment::Center, VerticalAlignment::Center,
         TextOverflow::None, 20},
        {"Right bottom", TextAlignment::Right, VerticalAlignment::Bottom, TextOverflow::None, 20},
        {"Shrunk to fit: a text far too long for its box", TextAlignment::Center,
         VerticalAlignment::Center, TextOverflow::ShrinkToFit, 40},
    }};
    // One node draws the outlines of all four boxes. The labels are added with order 1, so they
    // lie above it.
    DrawNode* boxes = DrawNode::create(2);
    addChild(boxes);
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const Setting& setting = settings[i];
        Label* label = Label::create(fontFile, setting.text, setting.alignment);
        label->setFontSize(setting.fontSize);
        label->setDimensions(labelBoxWidth, labelBoxHeight);
        label->setVerticalAlignment(setting.vertical);
        label->setOverflow(setting.overflow);
        label->setPosition(labelBoxCentreX(static_cast<int>(i)), labelRowCentre);
        addChild(label, 1);
        labels[i] = label;
        // The label's position is its box's centre, so half the size is taken off to reach the
        // lower-left corner. The outline stands 2 units outside the box: the first box spans x
        // from 12 to 157 and its outline from 10 to 159, clear of the next outline at 167.
        const Vec2 corner(labelBoxCentreX(static_cast<int>(i)) - labelBoxWidth / 2,
                          labelRowCentre - labelBoxHeight / 2);
        boxes->drawRect(corner - Vec2(2, 2), corner + Vec2(labelBoxWidth + 2, labelBoxHeight + 2),
                        {0.4f, 0.4f, 0.5f, 1});
    }
    // Its box is as wide as given and as tall as its lines, hanging from its top edge.
    Label* resized = Label::create(fontFile, "Height follows: ça va, mañana, über, öl!");
    resized->setFontSize(20);
    resized->setDimensions(200, 30);
    resized->setOverflow(TextOverflow::ResizeHeight);
    resized->setColor({255, 230, 150});
    resized->setAnchorPoint({0.5f, 1});
    resized->setPosition(520, 450);
    addChild(resized, 1);
    // The loop above filled slots 0 to 3; this label takes the last of the five.
    labels[4] = resized;
}

// Creates a button with a centred caption, adds it to the scene and returns it for further
// settings. The caption also becomes the node's name, by which a listener can tell the buttons
// apart.
Button* GalleryScene::makeButton(const std::string& caption, const std::string& fontFile, Vec2 at) {
    Button* button = Button::create("button_normal.png", "button_pushed.png");
    button->setNineSliceEnabled(true);
    button->setContentSize({170, 60});
    button->setZoomScale(0.05f);
    button->setPressedActionEnabled(true);
    button->setPosition(at);
    button->setName(caption);
    // The callback is looked up at each touch, not when the button is made, so onButton may be set
    // after the scene is created, or left empty. The lambda holds a plain pointer to the scene,
    // which must therefore outlive any touch on the button.
    button->addTouchEventListener([this](Button* sender, TouchPhase phase) {
        if (onButton) {
            onButton(sender, phase);
        }
    });
    Label* label = Label::create(fontFile, caption, TextAlignment::Center);
    label->setFontSize(20);
    label->setDimensions(150, 40);
    label->setVerticalAlignment(VerticalAlignment::Center);
    label->setOverflow(TextOverflow::ShrinkToFit);
    // The middle of the 170 by 60 button; the 150 by 40 text box leaves 10 units free on each
    // side.
    label->setPosition(85, 30);
    button->addChild(label);
    addChild(button);
    return button;
}

void GalleryScene::addButtons(const std::string& fontFile) {
    playButton = makeButton("Play", fontFile, {120, 510});
    playButton->setTag(1);
    pressButton = makeButton("Press me", fontFile, {320, 510});
    pressButton->setTag(2);
    disabledButton = makeButton("Disabled", fontFile, {520, 510});
    disabledButton->setTag(3);
    disabledButton->setEnabled(false);
    // Lets the lowered opacity reach the caption too, which is a child of the button.
    disabledButton->setCascadeOpacityEnabled(true);
    disabledButton->setOpacity(110);
}

void GalleryScene::addRings() {
    for (std::size_t i = 0; i < rings.size(); ++i) {
        rings[i] = RadialProgress::create("ring.png");
        // The index is raised by one so that the first ring shows 25 and the last 100 rather than
        // 0 and 75.
        rings[i]->setPercentage(25 * static_cast<float>(i + 1));
        rings[i]->setScale(0.85f);
        rings[i]->setPosition(70 + 100 * static_cast<float>(i), 400);
        addChild(rings[i]);
    }
}

void GalleryScene::addLists(const std::string& fontFile) {
    verticalList = ScrollList::create(ScrollList::Direction::Vertical);
    verticalList->setContentSize({280, 300});
    verticalList->setPosition(20, 40);
    verticalList->setBounceEnabled(true);
    verticalList->setItemsMargin(4);
    verticalList->setGravity(ScrollList::Gravity::CenterHorizontal);
    verticalList->setScrollBarPositionFromCorner({7, 7});
    // Ten entries of 40 with nine margins of 4 take 436 units, more than the list's height of 300,
    // so there is something to scroll.
    for (int i = 0; i < 10; ++i) {
        Widget* entry = Widget::create();
        entry->setContentSize({240, 40});
        entry->setTag(i);
        entry->setCascadeOpacityEnabled(true);
        Sprite* picture = Sprite::create("entry.png");
        // Anchored at its lower-left corner, the 240 by 40 picture covers the entry of the same
        // size exactly.
        picture->setAnchorPoint({0, 0});
        entry->addChild(picture);
        Label* text = Label::create(fontFile, "Entry " + std::to_string(i + 1));
        text->setFontSize(20);
        text->setAnchorPoint({0, 0.5f});
        text->setPosition(14, 20);
        entry->addChild(text);
        verticalList->pushBackItem(entry);
    }
    addChild(verticalList);

    horizontalList = ScrollList::create(ScrollList::Direction::Horizontal);
    horizontalList->setContentSize({290, 120});
    horizontalList->setPosition(330, 220);
    horizontalList->setBounceEnabled(true);
    horizontalList->setItemsMargin(10);
    horizontalList->setMagneticCentring(true);
    horizontalList->setGravity(ScrollList::Gravity::CenterVertical);
    for (int i = 0; i < 8; ++i) {
        Widget* entry = Widget::create();
        entry->setContentSize({70, 110});
        entry->setTag(i);
        // Passes the tint set on the entry below on to its tile and number.
        entry->setCascadeColorEnabled(true);
        Sprite* tile = Sprite::create("tile.png");
        tile->setPosition(35, 70);
        entry->addChild(tile);
        Label* number = Label::create(fontFile, std::to_string(i + 1), TextAlignment::Center);
        number->setFontSize(20);
        number->setPosition(35, 20);
        entry->addChild(number);
        // Each entry gets its own tint: red falls from 255 to 80 and blue rises from 120 to 225
        // over the eight entries. Both stay within a byte for up to ten entries; at index 10 blue
        // would be 270 and wrap round.
        entry->setColor({static_cast<std::uint8_t>(255 - 25 * i), 255,
                         static_cast<std::uint8_t>(120 + 15 * i)});
        horizontalList->pushBackItem(entry);
    }
    // Comes after the loop because the index refers to an item already in the list.
    horizontalList->scrollToItem(0, 0);
    addChild(horizontalList);
}

void GalleryScene::addShapes() {
    shapes = DrawNode::create(2);
    // The shapes' coordinates are relative to this point: the first rectangle, from (10, 10) to
    // (90, 70), lies from (340, 50) to (420, 110) in the scene.
    shapes->setPosition(330, 40);
    shapes->drawSolidRect({10, 10}, {90, 70}, {1, 0.25f, 0.25f, 1});
    shapes->drawRect({110, 10}, {190, 70}, {1, 1, 0, 1}, 4);
    shapes->drawDot({245, 40}, 25, {0.3f, 0.8f, 1, 1});
    shapes->drawLine({10, 100}, {280, 150}, {1, 1, 1, 1}, 3);
    for (int i = 0; i < 8; ++i) {
        shapes->drawPoint({20 + 30 * static_cast<float>(i), 130}, 6, {1, 0.6f, 1, 1});
    }
    addChild(shapes);
}

} // namespace engine::gallery
