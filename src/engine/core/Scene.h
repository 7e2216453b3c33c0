#pragma once

#include "engine/core/Node.h"

namespace engine {

// The root of a screen: what the director runs. It covers the visible area.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

} // namespace engine
