#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds the references handed over by autorelease(). The director drains it once at the end of
// every frame, so objects made during a frame live at least until that frame is drawn.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void add(Ref* object);
    // Releases every held reference, including those handed over while draining (destructors
    // may autorelease in turn).
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects.size(); }

private:
    AutoreleasePool() = default;

    std::vector<Ref*> objects;
};

} // namespace engine
