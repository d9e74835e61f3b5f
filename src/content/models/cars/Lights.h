#pragma once

#include "content/models/cars/Silhouette.h"
#include "content/models/kit/Shape.h"

namespace content {

/// The right half of a body's face and rear (lamps, grilles, number plate), laid on `halfHull`.
Shape HalfLights(BodyStyle style, const Shape& halfHull);

}  // namespace content
