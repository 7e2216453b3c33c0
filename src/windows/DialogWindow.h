#pragma once

#include "windows/Window.h"

// The plain text window: a question with "No" and "Yes", or the battle's pause menu.
class DialogWindow : public Window {
public:
    static DialogWindow* create();
    bool init() override;

    virtual void setText(const std::string& text);
    void updateGUI() override;

    engine::Label* getTextLabel() const { return textLabel; }

private:
    engine::Label* textLabel = nullptr;
};
