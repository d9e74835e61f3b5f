#pragma once

#include "content/models/world/City.h"

namespace content {

/// How many different stretches of scenery a street has before it repeats.
inline constexpr int kStreetStretches = 4;

/// A city as a straight, level street along z, centred on x = 0. Every mesh is `kBlockLength` long.
struct Street {
    /// The carriageway, kerbs, pavements, and the ground out to the horizon on both sides.
    MeshPtr road;
    /// The barriers of both sides.
    MeshPtr barriers;
    /// `kStreetStretches` stretches of everything else on both sides, to be laid end to end.
    std::vector<MeshPtr> scenery;
};

/// Built on first use, and shared from then on.
const Street& StreetOfCity(int index);

}  // namespace content
