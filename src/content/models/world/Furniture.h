#pragma once

#include "content/models/world/City.h"

// What stands on and round a race track. Cars drive towards +z, and each mesh stands on y = 0 at the origin.
// All are built on first use and shared.
namespace content::furniture {

inline constexpr Vec3 kConeSize{1.3f, 1.7f, 1.3f};
inline constexpr Vec3 kBarrelSize{1.5f, 1.9f, 1.5f};
inline constexpr Vec3 kCrateSize{1.6f, 1.6f, 1.6f};
inline constexpr Vec2 kPadSize{4.4f, 11};  ///< along x and z

MeshPtr TrafficCone();
MeshPtr Barrel();
MeshPtr Crate();
/// About 1.4 wide, for the race's leader.
MeshPtr Crown();

/// The gantries span the road, with a chequered line on it beneath them.
MeshPtr StartGantry();
MeshPtr FinishGantry();

enum class StartLight { Red, Yellow, Green };
/// The lit lamps of one colour, where they belong on the start gantry.
MeshPtr StartLights(StartLight light);

/// The tape across the road under the finish gantry.
MeshPtr FinishRibbon();

/// A stand with its crowd, 36 long. Like a city's block, it has its front at x = 0 and looks towards -x.
MeshPtr Grandstand();

/// A board of chevrons that faces the driver and points towards +x.
MeshPtr CornerSign();

}  // namespace content::furniture
