#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

/// Nine-slice shapes at any corner radius, in screen pixels. All but the tiles are white, for an image to tint.
namespace content::shapes {

inline constexpr float kOutline = 6;
/// The height of the darker edge under a key.
inline constexpr float kLip = 14;
/// How far a key goes down when pressed.
inline constexpr float kKeyTravel = 9;

engine::SpritePtr Round(float radius);
/// With an ink outline.
engine::SpritePtr Outlined(float radius);
/// A border alone.
engine::SpritePtr Frame(float radius, float width = kOutline);
/// A raised key: an outline, and a shaded face over a lip. Give `color` where sprites are swapped, not tinted.
engine::SpritePtr Key(float radius, engine::Color color = engine::kWhite);
engine::SpritePtr PressedKey(float radius);
/// Rounded, and shaded like a tube: the filling of a bar.
engine::SpritePtr Bead(float radius);
/// The light on a key's face: bright at the top and fading downwards.
engine::SpritePtr Sheen(float radius);
/// A raised board tile in its own colour.
engine::SpritePtr Tile(engine::Color color);

}  // namespace content::shapes
