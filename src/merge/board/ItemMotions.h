#pragma once

#include "merge/Prelude.h"

namespace engine::ui {
class Image;
}

/// How the things on a merge board move, the tutorial's too. None of these piles up on itself when asked for again.
namespace merge::item_motions {

void PopIn(SceneObject& item);
/// A closed box swells and shrinks until it is opened.
void StartBreathing(SceneObject& item);
void StopBreathing(SceneObject& item);

/// To `scale` and back.
void Pulse(SceneObject& item, float scale);
void Fade(SceneObject& item, Ref<ui::Image> picture, float alpha);
/// Wobbles from side to side by `degrees`. `key` tells it from others that do.
void Refuse(SceneObject& item, const std::string& key, float degrees);
/// The jolt of the item that a merge leaves.
void Absorb(SceneObject& item, Vec3 tilePosition);
void StopAll(SceneObject& item);

}  // namespace merge::item_motions
