#pragma once

#include "engine/core/Node.h"

namespace engine {

// A node the size of the visible area, the usual base of a screen's content.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

} // namespace engine
