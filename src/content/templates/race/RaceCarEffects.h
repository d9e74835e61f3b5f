#pragma once

namespace race {
class RaceCarController;
}

// Each of these takes a car whose `view` is wired already.

namespace content {

/// Brake lights, and headlights that flash after the finish.
void AddCarLights(race::RaceCarController& car);
/// Wisps of air during a jump, and dust and sparks on landing.
void AddJumpEffects(race::RaceCarController& car);
/// Streaks that rush past at top speed, and light trails from the tail.
void AddSpeedStreaks(race::RaceCarController& car);

}  // namespace content
