#pragma once

#include "engine/core/Scene.h"
#include "engine/media/nodes/DrawNode.h"
#include "engine/media/nodes/Label.h"
#include "engine/media/nodes/NineSliceSprite.h"
#include "engine/media/nodes/RadialProgress.h"
#include "engine/media/nodes/Sprite.h"
#include "engine/media/widgets/Button.h"
#include "engine/media/widgets/ScrollList.h"

#include <array>
#include <functional>
#include <string>

namespace engine::gallery {

// One screen showing every facility of the engine at once, on a 640 × 960 design: sprites
// turned and scaled, additive glows, nine-slice panels, labels in each alignment and overflow
// mode, buttons (normal, to be pushed, disabled), radial progress at four values, a vertical
// and a horizontal list, and a drawing node. Needs the gallery sheet loaded.
class GalleryScene : public Scene {
public:
    static GalleryScene* create(const std::string& fontFile);
    bool init() override;
    bool init(const std::string& fontFile);

    // Hears every button of the gallery.
    std::function<void(Button* sender, TouchPhase phase)> onButton;

    Sprite* plainTile = nullptr;
    Sprite* turnedTile = nullptr;
    Sprite* stretchedTile = nullptr;
    std::array<Sprite*, 2> glows{};
    Sprite* pivotBar = nullptr;
    NineSliceSprite* widePanel = nullptr;
    NineSliceSprite* smallPanel = nullptr;
    // Left and top, centred and wrapped, right and bottom, shrunk to fit, height following.
    std::array<Label*, 5> labels{};
    Button* playButton = nullptr;
    Button* pressButton = nullptr;
    Button* disabledButton = nullptr;
    std::array<RadialProgress*, 4> rings{}; // at 25, 50, 75 and 100 per cent
    ScrollList* verticalList = nullptr;
    ScrollList* horizontalList = nullptr;
    DrawNode* shapes = nullptr;

private:
    void addSprites();
    void addPanels(const std::string& fontFile);
    void addLabels(const std::string& fontFile);
    void addButtons(const std::string& fontFile);
    void addRings();
    void addLists(const std::string& fontFile);
    void addShapes();
    Button* makeButton(const std::string& caption, const std::string& fontFile, Vec2 at);
};

} // namespace engine::gallery
