/*
 * Keeps a list of the bodies in the zone and pushes each of them at every physics step. A body
 * needs both a Rigidbody and a DamageTrigger to be listed, and it drops out on leaving or on
 * straying beyond `distance`.
 */
#include "legacy/race/track/ForceField.h"

#include "core/sound/HapticManager.h"
#include "engine/physics/Physics.h"
#include "legacy/race/cars/DamageTrigger.h"
#include "legacy/race/cars/PlayerCarVantor.h"

namespace legacy {

void ForceField::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.Object().Get<Rigidbody>();
    const Ref<DamageTrigger> motor = other.Object().Get<DamageTrigger>();
    if (!body || !motor) return;

    if (motor->playerCar->isPlayer) core::HapticManager::Instance().SimpleHaptic();
    // Tested at entry alone, so a shield raised inside the field doesn't end the push.
    if (isBad && motor->playerCar->isShieldActive) return;
    rigidbodiesInZoneList.push_back(body);
}

void ForceField::OnTriggerExit(Collider& other) {
    std::erase(rigidbodiesInZoneList, other.Object().Get<Rigidbody>());
}

void ForceField::OnUpdate() {
    std::erase_if(rigidbodiesInZoneList, [this](const Ref<Rigidbody>& body) {
        return glm::distance(body->Object().Position(), Object().Position()) > distance;
    });
}

void ForceField::OnFixedUpdate() {
    // The direction runs from the field, not from the body, and is normalised, so the distance to
    // `directionTransform` doesn't alter the force.
    for (const Ref<Rigidbody>& body : rigidbodiesInZoneList)
        body->AddForce(Normalized(directionTransform->Position() - Object().Position()) * forceStrength);
}

}  // namespace legacy
