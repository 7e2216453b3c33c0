#pragma once

#include "model/BoardTypes.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

class TutorialActionList;
class TutorialDelegate;

// Writes a tutorial's script one step a line, in the words of the script: a marker where a tap
// is coming, a tap, a text, a delay, a cell put down. A text talks about the cells that the
// steps since the text before it marked, tapped or put down, and keeps clear of them.
class TutorialScriptWriter {
public:
    TutorialScriptWriter(TutorialActionList& script, TutorialDelegate& delegate,
                         engine::Node& layer)
        : script(script), delegate(delegate), layer(layer) {}

    void marker(int x, int y);
    // For the player whose turn it is, in a battle.
    void tap(int x, int y);
    // The text is shown as given: the script translates it.
    void text(std::string shown, float seconds);
    void delay(float seconds);
    void normal(int x, int y, int life);
    void electric(int x, int y, int life);
    void wall(int x, int y);

private:
    TutorialActionList& script;
    TutorialDelegate& delegate;
    engine::Node& layer;
    std::vector<Position> named;
};
