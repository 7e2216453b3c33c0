#pragma once

#include "engine/media/widgets/ScrollList.h"
#include "engine/media/widgets/Widget.h"

#include <functional>
#include <string>

namespace engine {
class KeyListener;
class Layer;
class Node;
class Scene;
} // namespace engine

class BackgroundLayer;
class DialogWindow;

// What the game's screens share around their own content.

// A new scene with the screen as its only layer.
engine::Scene* createSceneWith(engine::Node* screen);

// Lays the screen over the visible area, its origin at the visible origin, with the animated
// background behind everything on it.
BackgroundLayer* placeOnScreen(engine::Layer& screen);

// The back key leaves the screen with a click while the listener is on it; the screen takes it
// off again when it stops being the running screen.
engine::KeyListener* leaveOnBackKey(engine::Node& screen);
void stopListening(engine::KeyListener*& listener);

// A button or entry of a menu clicks when a touch begins on it and acts when the touch ends.
void clickThenAct(engine::TouchPhase kind, const std::function<void()>& act);

// A menu list clicks when a touch goes down on one of its entries; once the selection ends,
// the entry chosen, or null.
const engine::Node* chosenEntry(const engine::ScrollList& list,
                                engine::ScrollList::SelectionEvent event);

// The question a mode's first visit asks: whether to watch its tutorial ("No" 0, "Yes" 1).
DialogWindow* createTutorialOffer(const std::string& question);
