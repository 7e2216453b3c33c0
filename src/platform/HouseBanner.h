#pragma once

#include "engine/core/Node.h"

#include <string>

namespace engine {
class Label;
}

// A house banner across the bottom of the screen: the advertised mode's icon on its plate and
// one line of text on the game's panel. It keeps the touches that land on it from the board.
class HouseBanner : public engine::Node {
public:
    // The banner's height in design units; it spans the screen's width.
    static constexpr float height = 100;

    // battles: whether it advertises battle mode rather than the puzzle packs.
    static HouseBanner* create(const std::string& placement, bool battles);
    using engine::Node::init;
    bool init(const std::string& placement, bool battles);

    const std::string& getPlacement() const { return placement; }
    bool advertisesBattles() const { return battles; }
    engine::Label* getTextLabel() const { return textLabel; }

private:
    std::string placement;
    bool battles = false;
    engine::Label* textLabel = nullptr;
};
