/*
 * Shows the body and tyres of the given levels and fits effects to that body's exhausts.
 */
#include "legacy/race/cars/CarLookBuilder.h"

#include "merge/garage/CarParts.h"

namespace legacy {

void CarLookBuilder::ShowParts(int bodyLevel, int tierLevel) {
    merge::car_parts::ShowOnly(bodyList, bodyLevel);
    merge::car_parts::ShowTyres(tiersList, tierLevel);
}

void CarLookBuilder::ReplaceExhausts(int bodyLevel, const Template<ParticleSystem>& effect) {
    // Goes first, because the next line overwrites the only list of the old effects kept here.
    for (const Ref<SceneObject>& exhaust : activeExhousts) exhaust->Destroy();
    activeExhousts = merge::car_parts::AttachToExhausts(*At(bodyList, bodyLevel), effect);
}

}  // namespace legacy
