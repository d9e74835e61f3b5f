#pragma once

#include "content/Prelude.h"
#include "engine/render/Mesh.h"

// Scenery that only the race tracks have, put together from a city's models. Like its blocks, each looks towards -x.
// All are built on first use and shared.
namespace content {

/// A rock that rises from the floor, centred on the origin: wooded, or with the city's landmark on it.
MeshPtr Island(int city, bool hasLandmark);

inline constexpr int kHeightsVariants = 2;

/// What towers behind the blocks, centred on the origin and 45 in radius: a hill, a mesa, a peak or skyscrapers.
MeshPtr Heights(int city, int variant);

/// The grandstand for the left of the road, where a turned one would show its crowd edge on.
MeshPtr LeftGrandstand();

/// A plaza with stands and the landmark, which closes the view past the end of the road. Its front is at x = 0.
MeshPtr Terminus(int city);

}  // namespace content
