#pragma once

#include "content/Prelude.h"
#include "engine/reflect/Describe.h"
#include "engine/spline/MeshAlongSpline.h"

namespace content {

/// What runs along a race track. The first five are for the right of the road and are mirrored for the left; the
/// others span it.
enum class Roadside {
    Land,     ///< kerb, barrier, pavement and a wide shelf of ground
    Avenue,   ///< the same with trees and lamps
    Shore,    ///< no ground: a wall drops from the pavement
    Viaduct,  ///< not even a wall: another road may pass below
    Signs,    ///< chevrons for the outside of a curve
    Bridge,   ///< a pair of arches; one copy is a whole bridge
    Hoops,
    Bunting,
};
BOOST_DESCRIBE_ENUM(Roadside, Land, Avenue, Shore, Viaduct, Signs, Bridge, Hoops, Bunting)

/// The meshes of one kind in a city's colours. They are measured from the middle of the road's surface.
const std::vector<SplineMeshChannel>& RoadsideChannels(Roadside kind, int city);

}  // namespace content
