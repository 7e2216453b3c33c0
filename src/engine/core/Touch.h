#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// One finger (or the mouse) on the screen. Locations are in design units, y up from the
// bottom-left corner of the visible area.
class Touch {
public:
    Touch(int id, Vec2 location) : id(id), start(location), previous(location), current(location) {}

    int getId() const { return id; }
    Vec2 getLocation() const { return current; }
    // Where the touch was at the event before this one.
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    Vec2 getDelta() const { return current - previous; }

    void moveTo(Vec2 location) {
        previous = current;
        current = location;
    }

private:
    int id;
    Vec2 start;
    Vec2 previous;
    Vec2 current;
};

} // namespace engine
