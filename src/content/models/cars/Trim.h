#pragma once

#include "content/models/cars/Silhouette.h"
#include "content/models/kit/Shape.h"

namespace content {

/// Everything bolted to a body of that level: mirrors and pipes on all, then scoops, skirts and wings.
Shape TrimParts(int level);

/// The mouths of a body's exhaust pipes, which point backwards.
std::vector<Vec3> ExhaustMouths(int level);

}  // namespace content
