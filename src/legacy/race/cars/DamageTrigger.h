#pragma once

#include "engine/physics/ContactListeners.h"
#include "legacy/Prelude.h"

namespace legacy {

class PlayerCarVantor;

/// On the player's motor: shoves away the rivals that it bumps, and counts the race's collisions.
class DamageTrigger : public Component, public CollisionListener {
public:
    Ref<PlayerCarVantor> playerCar;
    int _collisionsWithCarsAmount = 0;
    int _collisionsWithObstaclesAmount = 0;

private:
    void OnCollisionEnter(const Collision& collision) override;
    void Bump(const SceneObject& enemyMotor, Vec3 point);
};

}  // namespace legacy
