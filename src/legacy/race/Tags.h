#pragma once

namespace legacy {

/// On the player's motor, and on the collider with which the player's car collects pick-ups.
inline constexpr const char* kPlayerTag = "Player";
/// On the motor of each computer car.
inline constexpr const char* kEnemyTag = "Enemy";

}  // namespace legacy
