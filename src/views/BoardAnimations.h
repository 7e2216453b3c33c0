#pragma once

#include "audio/MusicSoundManager.h"
#include "engine/core/Color.h"
#include "engine/core/IntervalActions.h"
#include "model/BoardTypes.h"

#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

// What every view of the board shares: the short-lived burst sprites, the grow-in and spin of
// a cell's picture, and the notes of bursting cells.

// Colours of the electric cell and of the blocking cell, on their pictures and their bursts.
inline constexpr engine::Color3B electricColor{198, 108, 255};
inline constexpr engine::Color3B wallColor{255, 175, 117};

// What the views of cells and shots share: they pass their opacity and colour on to their
// pictures, stay hidden until their model stands on the board, and follow it every frame.
void prepareBoardPieceView(engine::Node& view);
// Shows the view at the world position of its live cell or shot, or hides it when there is
// none (null).
void standOnBoard(engine::Node& view, const Position* worldPosition);

// The seat's entry of the player colours; white for a seat outside 0..3.
engine::Color3B playerColor(int player);

// The turn that points a picture drawn along +x the way of the direction (the engine turns
// clockwise for positive angles).
float rotationTowards(Direction direction);

// Action tags, so that a new grow-in, spin or tint replaces the one still running instead of
// fighting it.
inline constexpr int growInTag = 0x6701;
inline constexpr int spinTag = 0x6702;
inline constexpr int tintTag = 0x6703;

// A sprite of the frame, with additive blending, at the view's current position on the view's
// parent (the board view) at z-order 2, running the action and then removing itself: it
// outlives the cell or shot that made it. Null when the view is not on a board view.
engine::Sprite* addBurstEffect(engine::Node& view, const std::string& frame, float scaleX,
                               float scaleY, float rotation, engine::Color3B color,
                               engine::FiniteTimeAction* action);

// Fading out over a second while growing by `growth` with an ease-out of `rate`.
engine::FiniteTimeAction* fadeAndGrow(float growth, float rate);
// The same growing in y only: a lightning bolt keeps its length.
engine::FiniteTimeAction* fadeAndThicken(float growth, float rate);
// Fading out over a second, growing by `growth` with an ease-out of `rate` and turning by
// `turn` degrees.
engine::FiniteTimeAction* fadeGrowAndTurn(float growth, float rate, float turn);

// The view pops up from nothing with a springy ease.
void growIn(engine::Node& view);
// Two quick turns of a cell's picture when a shot hits it; it ends upright.
void spin(engine::Node& picture);

// Shows a cell's life picture (none for an empty frame name) on its view in place of the old
// one, at scale 0.1 and z-order 0, and grows the view in. A hit spins the old picture just
// before the new life is shown, so the spin goes on on the new picture.
void replaceLifePicture(engine::Node& view, engine::Sprite*& picture, const std::string& frame,
                        engine::Color3B color);

// The life picture of a cell: the stem followed by _01.png for life 4 down to _04.png for
// life 1; empty for another life or an empty stem.
std::string lifePictureName(const std::string& stem, int life);

// A note of the instrument, dropped when two notes already started in this board step.
void playBurstNote(MusicSoundManager::Instrument instrument);
