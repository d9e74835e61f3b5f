#pragma once

#include "content/Prelude.h"

namespace merge {
class CarControl;
class EnemyRank;
class EventEnemy;
}  // namespace merge

namespace content {

/// A rival appears far ahead, and ends up behind the camera.
inline constexpr float kRivalSpawnZ = 130;
inline constexpr float kRivalPassedZ = -20;
inline constexpr Vec2 kRivalSignSize{216, 110};

/// Makes `rival` a car of a random look.
Ref<merge::EventEnemy> MakeRival(SceneObject& rival);
/// A rival's name, flag and rank, on a rectangle of `kRivalSignSize`.
Ref<merge::EnemyRank> AddRivalRank(SceneObject& sign);

/// Adds the rival that the player's car passes, and the world ranks over both.
void AddOvertakes(SceneObject& parent, Ref<merge::CarControl> car, SceneObject& lane);

}  // namespace content
