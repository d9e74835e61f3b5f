#pragma once

#include <string>

#include "content/Prelude.h"

namespace race {
class RaceCarController;
}

namespace content {

enum class DrivenBy { Player, Computer };

/// Adds a race car to the scene being built, with its views and effects, and a brain unless it is the player's.
Ref<race::RaceCarController> AddRaceCar(std::string name, DrivenBy driver);

}  // namespace content
