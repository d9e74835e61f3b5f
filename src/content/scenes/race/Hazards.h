#pragma once

#include "content/Prelude.h"

namespace race {
class RaceCarController;
class RaceUIView;
class SteeringController;
}  // namespace race

namespace content {

/// Adds the controllers of the boosters, the collisions and the obstacles, and their pool of sparks.
void AddHazards(Ref<race::RaceUIView> hud, Ref<race::SteeringController> steering);

/// Gives a car, whose `view` is wired already, the flames of a boost and the smoke of a slow pad.
void AddBoosterEffects(race::RaceCarController& car);

}  // namespace content
