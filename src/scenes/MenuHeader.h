#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/media/text/TextLayout.h"

#include <string>

namespace engine {
class Button;
class Label;
} // namespace engine

// The bar that hangs from the top of every menu: a round button at its left end (home or
// back), the screen's title beside it and a line of text under the bar. It sits at the
// top-left corner of the screen, so everything on it lies at negative y.
class MenuHeader : public engine::Node {
public:
    static MenuHeader* create(const std::string& iconFrame, const std::string& title);
    bool init() override;
    bool init(const std::string& iconFrame, const std::string& title);

    // Another round button on the bar, centred at x, with its icon on it.
    engine::Button* addRoundButton(float x, const std::string& iconFrame);

    engine::Button* getButton() const { return button; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    // The line under the bar: centred, and shrunk to fit unless the screen says otherwise.
    engine::Label* getSubtitleLabel() const { return subtitleLabel; }

private:
    engine::Button* button = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* subtitleLabel = nullptr;
};

// A round button of the bar at the top of the menus and play screens, centred at x just below
// the screen's top edge; its icon goes on it.
engine::Button* createRoundButton(float x);

// A line of text on the play screens' bar, 54 high, centred at the point.
engine::Label* createBarLabel(float width, engine::Vec2 centre, engine::TextAlignment alignment);

// The click of a menu's buttons, list entries and back key.
void playMenuClick();
