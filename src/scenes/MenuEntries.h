#pragma once

#include <string>

namespace engine {
class Button;
class Label;
class Node;
class Widget;
} // namespace engine

// An entry of a menu list: a panel as large as its button, with the button, named "Button",
// centred in it. Both pass their opacity on (and their colour, when asked), so fading or
// tinting the panel fades or tints the whole entry.
engine::Widget* createListEntry(const std::string& normalFrame, const std::string& pushedFrame,
                                bool cascadeColor);

// The entry of the pack and offer lists: the round plate "Icon" at its left end, the name
// "PackLabel" beside it, and a small text at its right end under the given name.
engine::Widget* createPackEntry(const std::string& namePlaceholder, const std::string& rightName,
                                const std::string& rightPlaceholder);

// The entry's "Button", and the named children on it; null when missing.
engine::Button* getEntryButton(const engine::Node* entry);
engine::Node* getEntryPart(const engine::Node* entry, const std::string& name);
engine::Label* getEntryLabel(const engine::Node* entry, const std::string& name);

// Puts the picture at the centre of the node, above what it shows.
void centreOn(engine::Node& node, engine::Node* picture);
