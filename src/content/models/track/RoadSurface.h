#pragma once

#include "content/models/kit/Solids.h"
#include "engine/spline/MeshAlongSpline.h"

namespace content {

/// The length of road that one copy of a road or roadside mesh covers.
inline constexpr float kRoadStretch = 20;

/// One stretch of a cross-section that runs from right to left, cut into `cuts` lengths. `surfaceAt(cut, edge)` paints.
Shape Stretch(const std::vector<Vec2>& profile, int cuts, const std::function<Surface(int, int)>& surfaceAt = {});

/// Three lanes with their markings, for a path of that length, at the height of the path. The material's colour tints
/// the asphalt alone. A hilly road is cut finer.
SplineMeshChannel RoadSurface(float length, bool isHilly);

/// The ground that cars and obstacles rest on, and walls that keep the obstacles in.
SplineMeshChannel RoadCollision(float length);

}  // namespace content
