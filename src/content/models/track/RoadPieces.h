#pragma once

#include <string>
#include <vector>

#include "content/Prelude.h"
#include "engine/spline/SplinePath.h"

namespace content {

/// The centre line of a kind of track segment. It starts at the origin along +z; a curve turns right.
///
/// Pieces join smoothly because each begins and ends straight and level. Their points are evenly spaced, or the joining
/// would magnify rounding errors in one piece's slope from each to the next.
struct RoadPiece {
    std::string name;
    std::vector<SplinePoint> points;
};

const std::vector<RoadPiece>& RoadPieces();

}  // namespace content
