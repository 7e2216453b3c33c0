#pragma once

#include "engine/core/Node.h"
#include "windows/WindowDelegate.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

class DialogWindow;

// A question of a service layer, asked in one of the game's windows over the dimmed screen: a
// title, a message, an optional picture above the message and a row of buttons. It reports
// the button released, or the back key's choice, once.
class ServiceDialog : public engine::Node, public WindowDelegate {
public:
    struct Content {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        // The choice that the back key makes.
        int backChoice = 0;
        // Shown above the message; none by default.
        engine::SpriteFrame* picture = nullptr;
    };

    static ServiceDialog* create(const Content& content);
    using engine::Node::init;
    bool init(const Content& content);

    // The index of the button chosen. The handler may take the dialog off the screen.
    std::function<void(int choice)> onChoice;

    void windowButtonClicked(Window* window, int index, engine::TouchPhase kind) override;
    void choose(int choice);

    DialogWindow* getWindow() const { return window; }
    engine::Sprite* getPicture() const { return picture; }

private:
    void placePicture(engine::SpriteFrame* frame);

    DialogWindow* window = nullptr;
    engine::Sprite* picture = nullptr;
    bool answered = false;
};
