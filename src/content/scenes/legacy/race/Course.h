#pragma once

#include <vector>

#include "content/Prelude.h"
#include "engine/physics/Layers.h"
#include "engine/spline/SplinePath.h"

namespace engine {
class Spline;
}

/// The road of the older race's maps. It runs towards -z, as those cars need; a distance is measured along that axis.
namespace content::course {

inline constexpr float kStartLine = 66;
inline constexpr float kFinishLine = 1600;
/// A straight over open water, with nothing to keep a car on it.
inline constexpr float kCausewayFrom = 960;
inline constexpr float kCausewayTo = 1140;

inline constexpr int kRoadLayer = 8;
inline constexpr int kWaterLayer = 9;
inline constexpr int kMotorLayer = 10;
/// Water counts as ground and yet holds no motor, so a car is seen to fall in before it is put back.
inline constexpr LayerMask kGround = MaskOf(kRoadLayer) | MaskOf(kWaterLayer);

/// The middle of the road, facing the way that cars drive.
SplineSample SampleAt(float distance);

/// A new child of `parent` on the road and facing along it, `offset` to the right and up.
SceneObject& Place(SceneObject& parent, std::string name, float distance, Vec2 offset = {});

/// Adds the road, its colliders and a city round it. Returns the race's spline, which runs from the finish to the grid.
Ref<Spline> Build(SceneObject& map, int city);

}  // namespace content::course
