#pragma once

#include "windows/Window.h"

// The plain text window: a question with "No" and "Yes", or the battle's pause menu.
class DialogWindow : public Window {
public:
    static DialogWindow* create();

    virtual void setText(const std::string& text);
    void updateGUI() override;

    engine::Label* getTextLabel() const { return textLabel; }

private:
    void buildContent() override;
    engine::Label* textLabel = nullptr;
};
