/*
 * Identifies a car by comparing collider addresses, so a collider that is no car's carCollider
 * gives an empty reference.
 */
#include "race/hazards/HazardLookups.h"

#include "engine/physics/Collider.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"

namespace race {

Ref<RaceCarController> CarOf(const Collider& collider) {
    for (const Ref<RaceCarController>& car : *RaceController::Cars)
        if (car->carCollider.Get() == &collider) return car;
    return nullptr;
}

}  // namespace race
