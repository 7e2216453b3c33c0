/*
 * Feeds SDL events to the director as one touch at a time plus a back key, and tells the
 * application when it leaves or returns to the screen. handle() maps frame positions to design
 * units and checks the state shared by mouse and finger: a press starts a touch only when neither
 * is down and the application is in front. goBackground and goForeground flip that last condition.
 * Events that concern none of this go back to the caller as false.
 */
#include "engine/media/sdl/SdlInput.h"

#include "engine/core/Director.h"

namespace engine {

namespace {

// The mouse is touch 0; the finger in use is touch 1.
constexpr int mouseTouch = 0;
constexpr int fingerTouch = 1;

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

} // namespace

bool SdlInput::handle(const SDL_Event& event, Director& director) {
    EventDispatcher& input = director.getEventDispatcher();
    auto mouseAt = [&](int x, int y) {
        return director.convertFrameToDesign({static_cast<float>(x), static_cast<float>(y)});
    };
    // Half way across a drawable 1920 pixels wide arrives as 0.5 and becomes pixel 960.
    auto fingerAt = [&](float x, float y) {
        return director.convertFrameToDesign(
            {x * static_cast<float>(drawableWidth), y * static_cast<float>(drawableHeight)});
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
            mouseDown || finger || inBackground) {
            return true;
        }
        mouseDown = true;
        input.touchBegan(mouseTouch, mouseAt(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown) {
            input.touchMoved(mouseTouch, mouseAt(event.motion.x, event.motion.y));
        }
        return true;
    case SDL_MOUSEBUTTONUP:
        // A release counts only when its press was taken, so a press refused above ends no touch.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
            !mouseDown) {
            return true;
        }
        mouseDown = false;
        input.touchEnded(mouseTouch, mouseAt(event.button.x, event.button.y));
        return true;
    case SDL_FINGERDOWN:
        if (finger || mouseDown || inBackground) {
            return true; // one touch at a time
        }
        finger = event.tfinger.fingerId;
        input.touchBegan(fingerTouch, fingerAt(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_FINGERMOTION:
        // An empty optional equals no id, so motion from a second finger, or after the touch was
        // cancelled, is dropped.
        if (finger == event.tfinger.fingerId) {
            input.touchMoved(fingerTouch, fingerAt(event.tfinger.x, event.tfinger.y));
        }
        return true;
    case SDL_FINGERUP:
        if (finger == event.tfinger.fingerId) {
            finger.reset();
            input.touchEnded(fingerTouch, fingerAt(event.tfinger.x, event.tfinger.y));
        }
        return true;
    case SDL_KEYDOWN:
        // Holding the key down sends repeats; just the first press is passed on.
        if (isBackKey(event.key.keysym.sym) && event.key.repeat == 0) {
            input.keyPressed(KeyCode::Back);
        }
        return true;
    case SDL_KEYUP:
        if (isBackKey(event.key.keysym.sym)) {
            input.keyReleased(KeyCode::Back);
        }
        return true;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            goBackground(director);
            return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            goForeground();
            return true;
        default:
            return false;
        }
    case SDL_APP_WILLENTERBACKGROUND:
        goBackground(director);
        return true;
    case SDL_APP_DIDENTERFOREGROUND:
        goForeground();
        return true;
    case SDL_QUIT:
        if (onQuit) {
            onQuit();
        }
        return true;
    default:
        return false;
    }
}

// SDL can report one trip to the background as several events; inBackground lets the first
// through, so onBackground does not run again until goForeground has.
void SdlInput::goBackground(Director& director) {
    if (inBackground) {
        return;
    }
    inBackground = true;
    // Both pointers are forgotten along with the cancelled touches, so a release that arrives
    // later finds nothing to end.
    mouseDown = false;
    finger.reset();
    director.getEventDispatcher().cancelAllTouches();
    if (onBackground) {
        onBackground();
    }
}

void SdlInput::goForeground() {
    if (!inBackground) {
        return;
    }
    inBackground = false;
    if (onForeground) {
        onForeground();
    }
}

} // namespace engine
