/*
 * Sorts what the player's motor runs into as a rival, an obstacle or neither, and reports both
 * running totals after each counted hit. A rival is also shoved, with sparks from the player's
 * car, unless it is already attacking.
 */
#include "legacy/race/cars/DamageTrigger.h"

#include "engine/physics/Collider.h"
#include "legacy/race/Tags.h"
#include "legacy/race/cars/EnemyCarVantor.h"
#include "legacy/race/cars/PlayerCarVantor.h"
#include "legacy/race/track/HitableObjectChild.h"
#include "services/analytics/ZenitManager.h"

namespace legacy {
namespace {

constexpr float kBumpStrength = 30;

}  // namespace

void DamageTrigger::OnCollisionEnter(const Collision& collision) {
    const SceneObject& other = collision.other.Object();
    if (other.tag == kEnemyTag) {
        Bump(other, collision.point);
        ++_collisionsWithCarsAmount;
    } else if (other.Get<HitableObjectChild>()) {
        ++_collisionsWithObstaclesAmount;
    } else {
        return;
    }
    services::ZenitManager::Instance().UpdateRaceCollisionsData(_collisionsWithObstaclesAmount,
                                                                _collisionsWithCarsAmount);
}

void DamageTrigger::Bump(const SceneObject& enemyMotor, Vec3 point) {
    const Ref<EnemyCarVantor> enemy = enemyMotor.Get<EnemyMotorReference>()->enemyCarReference;
    // An attacking rival is not shoved, since its own `AttackStep` lands the hit on the player and
    // ends the attack. The contact has still been counted by the caller's next line.
    if (enemy->selectedState == AIStates::AttackState) return;

    playerCar->HitEnemy(point);
    enemy->Hitted(Normalized(Object().Position() - enemyMotor.Position()), kBumpStrength);
    Log::Info("Bumped a rival");
}

}  // namespace legacy
