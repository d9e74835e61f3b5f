#pragma once

#include "content/models/cars/Silhouette.h"
#include "content/models/kit/Shape.h"

namespace content {

/// The right half of a body below its windows, with wheel arches and sills.
Shape HalfHull(const Silhouette& silhouette);

/// The right half of the glass, pillars and roof.
Shape HalfCabin(const Silhouette& silhouette);

}  // namespace content
