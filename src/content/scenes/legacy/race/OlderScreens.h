#pragma once

#include "content/Prelude.h"

namespace legacy {
class PlayerCarVantor;
class RaceManagerVantor;
}  // namespace legacy

namespace content {

/// Adds everything that the older race shows on the screen to its map, and wires it to the manager and to its cars.
void AddOlderScreens(legacy::RaceManagerVantor& manager, legacy::PlayerCarVantor& player);

}  // namespace content
