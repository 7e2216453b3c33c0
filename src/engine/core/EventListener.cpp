/*
 * Creates touch and key listeners through the engine's shared create helper.
 */
#include "engine/core/EventListener.h"

namespace engine {

TouchListener* TouchListener::create() {
    return engine::create<TouchListener>();
}

KeyListener* KeyListener::create() {
    return engine::create<KeyListener>();
}

} // namespace engine
