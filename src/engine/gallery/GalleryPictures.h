#pragma once

#include "engine/core/Color.h"

#include <string>

namespace engine::gallery {

// The gallery's colours, which its pictures are painted in and its test looks for.
namespace colors {
inline constexpr Color4B background{20, 24, 48, 255};
inline constexpr Color4B tile{240, 140, 40, 255};
inline constexpr Color4B panelBorder{90, 60, 160, 255};
inline constexpr Color4B panelInside{230, 230, 245, 255};
inline constexpr Color4B buttonNormal{60, 130, 230, 255};
inline constexpr Color4B buttonPushed{200, 60, 90, 255};
inline constexpr Color4B ring{120, 230, 120, 255};
inline constexpr Color4B entry{70, 70, 110, 255};
} // namespace colors

// Writes the gallery's sprite sheet ("gallery.plist" with "gallery.png": the frames
// "tile.png", "glow.png", "panel.png", "button_normal.png", "button_pushed.png", "ring.png",
// "entry.png" and "bar.png", whose pivot is the middle of its left edge) and its bitmap font
// ("gallery-font.fnt" with its page) into the folder. False when a file cannot be written.
bool writeGalleryAssets(const std::string& folder);

} // namespace engine::gallery
