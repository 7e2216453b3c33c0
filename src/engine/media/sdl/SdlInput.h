#pragma once

#include <SDL.h>
#include <functional>
#include <optional>

namespace engine {

class Director;

// Turns SDL's input and window events into the director's touches and keys and into the
// application's background and foreground. The mouse or one finger makes the single touch
// there is at a time; a finger's emulated mouse events are ignored, so a tap never counts twice.
// Escape, Backspace and the platform's back button are the back key.
class SdlInput {
public:
    // The size of the picture in pixels, which finger coordinates (0 to 1) are fractions of;
    // SDL hands the mouse over in those pixels already, HiDPI windows and bars included.
    void setDrawableSize(int width, int height) {
        drawableWidth = width;
        drawableHeight = height;
    }

    std::function<void()> onBackground;
    std::function<void()> onForeground;
    std::function<void()> onQuit;

    // Handles one event; false for events that are none of the above.
    bool handle(const SDL_Event& event, Director& director);

private:
    void goBackground(Director& director);
    void goForeground();

    int drawableWidth = 0;
    int drawableHeight = 0;
    bool mouseDown = false;
    std::optional<SDL_FingerID> finger;
    bool inBackground = false;
};

} // namespace engine
