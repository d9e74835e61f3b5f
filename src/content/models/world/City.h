#pragma once

#include <string>
#include <vector>

#include "content/Prelude.h"
#include "engine/render/Mesh.h"

namespace content {

inline constexpr int kCityCount = 5;

/// From the middle of the road to the outer edge of a kerb.
inline constexpr float kRoadHalfWidth = 8.5f;
/// Blocks and stretches of street run from -half to +half of this along z, and join end to end.
inline constexpr float kBlockLength = 60;
/// A block reaches from its front at x = 0 to this far along +x.
inline constexpr float kBlockDepth = 30;
/// Blocks, landmarks and stands have a footing that goes this far down, so they never float beside a raised road.
inline constexpr float kFootingDepth = 40;
/// A barrier piece runs from z = 0 to this.
inline constexpr float kBarrierLength = 10;

/// A city's sky, haze and light.
struct Atmosphere {
    Color zenith;
    Color horizon;  ///< also the fog's colour
    Color clouds;
    float fogStart = 0;
    float fogEnd = 0;
    Color sunlight;
    Color shade;
    Vec3 towardsSun;
};

/// The colours of a city's road and of what lies beside it.
struct Paving {
    Color road;
    Color markings;
    Color kerb;
    Color kerbStripe;  ///< alternates with `kerb`
    Color verge;       ///< the pavement beyond the kerb
    Color ground;      ///< everything further out
    Color footing;     ///< walls and embankments
    float glow = 0;    ///< of markings and kerbs
};

/// What drifts in a city's air.
enum class Drift { Glints, Dust, Snow, Petals, Sparks };

/// One of the five places that the game visits: the same description dresses the road behind the board and the races.
struct City {
    std::string id;
    std::string name;
    Atmosphere atmosphere;
    Paving paving;
    Drift drift = Drift::Glints;
};

/// A city's meshes. Each stands on y = 0 and is made for the right of a road that runs along z, so its front looks
/// towards -x. Turn it half round for the left.
struct CityModels {
    /// Single models, centred on the origin.
    std::vector<MeshPtr> buildings;
    std::vector<MeshPtr> plants;
    std::vector<MeshPtr> props;
    MeshPtr lamp;
    MeshPtr landmark;

    /// Merged lots of `kBlockDepth` by `kBlockLength`, one draw each: built-up ones, and open ones such as groves.
    std::vector<MeshPtr> rows;
    std::vector<MeshPtr> groves;

    /// Centred on x = 0, and the same from both sides.
    MeshPtr barrier;
    /// Spans the road.
    MeshPtr arch;
};

/// `index` is 0 to `kCityCount` - 1: harbour, desert, alpine, blossom, neon.
const City& CityAt(int index);

/// Built on first use, and shared from then on.
const CityModels& ModelsOfCity(int index);

}  // namespace content
