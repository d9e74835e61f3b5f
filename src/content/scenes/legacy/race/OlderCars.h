#pragma once

#include "content/Prelude.h"

namespace engine {
class Spline;
}

namespace legacy {
class EnemyCarVantor;
class PlayerCarVantor;
}  // namespace legacy

// The cars of the older race, with their motors. What they show on the screen is left for the caller to wire.
namespace content {

/// How far above the road a car's object and its motor are.
inline constexpr float kOlderCarHeight = 0.5f;

Ref<legacy::PlayerCarVantor> AddOlderPlayerCar(SceneObject& map, Ref<Spline> spline);
/// Each city has better cars than the one before.
Ref<legacy::EnemyCarVantor> AddOlderRivalCar(SceneObject& map, Ref<Spline> spline, int city);

}  // namespace content
