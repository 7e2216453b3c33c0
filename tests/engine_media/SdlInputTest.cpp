/*
 * Feeds hand-built SDL events to the input translator and checks which touch, key and background
 * callbacks come out, in order. The fixture's scene listeners and the two callbacks on the input
 * all append short strings to one shared list, so a test sends its events and then compares the
 * whole list. That also catches callbacks that should not have come. Touches are expected in
 * design units with y counted upwards, whereas SDL counts pixels down from the top.
 */
#include "engine/media/sdl/SdlInput.h"

#include "engine/core/Director.h"
#include "engine/core/EventListener.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Vec2;

namespace {

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        director().runWithScene(scene);
        auto* touches = engine::TouchListener::create();
        // Each began is accepted here, and the tests expect the later moves, end or cancel of that
        // touch to arrive as well.
        touches->onTouchBegan = [this](const engine::Touch& touch) {
            record("began", touch.getLocation());
            return true;
        };
        touches->onTouchMoved = [this](const engine::Touch& touch) {
            record("moved", touch.getLocation());
        };
        touches->onTouchEnded = [this](const engine::Touch& touch) {
            record("ended", touch.getLocation());
        };
        touches->onTouchCancelled = [this](const engine::Touch& touch) {
            record("cancelled", touch.getLocation());
        };
        scene->addEventListener(touches);
        auto* keys = engine::KeyListener::create();
        keys->onKeyPressed = [this](engine::KeyCode) { events.push_back("back pressed"); };
        keys->onKeyReleased = [this](engine::KeyCode) { events.push_back("back released"); };
        scene->addEventListener(keys);
        input.setDrawableSize(640, 960);
        input.onBackground = [this] { events.push_back("background"); };
        input.onForeground = [this] { events.push_back("foreground"); };
        // The frame runs once the scene, its listeners and the callbacks are in place, so a test's
        // events come after it.
        driver.step();
    }

    static engine::Director& director() { return engine::Director::getInstance(); }

    void record(const std::string& what, Vec2 where) {
        // The casts drop the fraction, so expected strings hold whole units: 100.9 would be
        // written as 100.
        events.push_back(what + " " + std::to_string(static_cast<int>(where.x)) + "," +
                         std::to_string(static_cast<int>(where.y)));
    }

    // Leaving out the last argument stands for a real mouse; SDL_TOUCH_MOUSEID marks the mouse
    // events that SDL makes up from a finger.
    void mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        input.handle(event, director());
    }

    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        input.handle(event, director());
    }

    void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        event.key.repeat = repeat;
        input.handle(event, director());
    }

    void window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        input.handle(event, director());
    }

    engine::HeadlessDriver driver;
    engine::SdlInput input;
    engine::Scene* scene = nullptr;
    std::vector<std::string> events;
};

} // namespace

// With 640 × 960 pixels for 640 × 960 units only y changes: 960 − 200 = 760, and after the move
// 960 − 210 = 750.
TEST_F(SdlInputTest, TheMouseIsOneTouchInDesignUnits) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 110;
    motion.motion.y = 210;
    input.handle(motion, director());
    mouseButton(SDL_MOUSEBUTTONUP, 110, 210);
    EXPECT_EQ(events,
              (std::vector<std::string>{"began 100,760", "moved 110,750", "ended 110,750"}));
}

TEST_F(SdlInputTest, HighDensityPicturesMapTheirPixelsAndOneTouchIsAtATime) {
    engine::HeadlessDriver dense(1.0f / 60, {1280, 1920});
    // Puts a new scene with the same listeners under the dense driver. It also sets the drawable
    // size back to 640 × 960, so the larger size must be set after it.
    SetUp();
    input.setDrawableSize(1280, 1920);
    mouseButton(SDL_MOUSEBUTTONDOWN, 200, 400);
    // The mouse already holds the one touch. If this finger counted, a began at 320,720 would
    // stand in the list.
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f);
    mouseButton(SDL_MOUSEBUTTONUP, 200, 400);
    EXPECT_EQ(events, (std::vector<std::string>{"began 100,760", "ended 100,760"}));
}

TEST_F(SdlInputTest, AFingerCountsOnceAndOnlyOneAtATime) {
    // Half of 640 is 320, and a quarter of 960 from the top is 960 − 240 = 720.
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f);
    mouseButton(SDL_MOUSEBUTTONDOWN, 320, 240, SDL_TOUCH_MOUSEID); // the same tap, emulated
    finger(SDL_FINGERDOWN, 6, 0.1f, 0.1f);                         // a second finger
    finger(SDL_FINGERUP, 6, 0.1f, 0.1f);
    mouseButton(SDL_MOUSEBUTTONUP, 320, 240, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 5, 0.5f, 0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"began 320,720", "ended 320,720"}));
}

// Three keys with one press and one release each make six entries; the repeats and the letter key
// add none.
TEST_F(SdlInputTest, EscapeBackspaceAndTheBackButtonAreTheBackKey) {
    for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
        key(SDL_KEYDOWN, code);
        key(SDL_KEYDOWN, code, 1); // held down: no second press
        key(SDL_KEYUP, code);
    }
    key(SDL_KEYDOWN, SDLK_a);
    key(SDL_KEYUP, SDLK_a);
    EXPECT_EQ(events, (std::vector<std::string>{"back pressed", "back released", "back pressed",
                                                "back released", "back pressed", "back released"}));
}

TEST_F(SdlInputTest, MinimisingGoesToTheBackgroundAndRestoringReturns) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200);
    // The held touch is cancelled before the background callback. The hidden event that follows
    // must not report the background twice, nor the shown event the foreground.
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_HIDDEN);
    mouseButton(SDL_MOUSEBUTTONUP, 100, 200);
    mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200); // nothing is touched in the background
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_SHOWN);
    EXPECT_EQ(events, (std::vector<std::string>{"began 100,760", "cancelled 100,760", "background",
                                                "foreground"}));
}
