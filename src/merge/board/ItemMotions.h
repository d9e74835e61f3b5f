#pragma once

#include "engine/tween/Tween.h"
#include "merge/Prelude.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

/// How the things on a merge board move, the tutorial's too. None of these piles up on itself when asked for again.
namespace merge::item_motions {

void PopIn(SceneObject& item);
/// A closed box swells and shrinks until it is opened.
void StartBreathing(SceneObject& item);
void StopBreathing(SceneObject& item);

/// To `scale` and back.
void Pulse(SceneObject& item, float scale);
void Fade(SceneObject& item, Ref<ui::Image> picture, float alpha);
/// Wobbles from side to side by `degrees`. `key` tells it from others that do. Returns the wobble, or an empty tween
/// while one is still playing.
tween::Tween Refuse(SceneObject& item, const std::string& key, float degrees);
/// The jolt of the item that a merge leaves.
void Absorb(SceneObject& item, Vec3 tilePosition);
void StopAll(SceneObject& item);

/// One frame of leaning away from an item that is held at `picked`. It strays at most the tile's size over
/// `clampDivision`, and shrinks to `leastScale`.
void MakeRoom(const ui::RectTransform& item, const ui::RectTransform& tile, Vec2 picked, float clampDivision,
              float leastScale);
/// The small give of the whole board under a touch.
void PunchBoard(SceneObject& board);

}  // namespace merge::item_motions
