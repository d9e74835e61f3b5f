/*
 * Turns boosters into calls on the affected car: two kinds shift its speed cap until they are
 * deactivated and push or brake on every tick, while the third steers.
 */
#include "race/hazards/BoosterEffect.h"

#include "race/car/RaceCarConfig.h"
#include "race/car/RaceCarController.h"

namespace race {

void BoosterEffectAccelerate::Activate() {
    // The cap is a factor: an influence of 0.2 gives 1.2, and Deactivate returns it to 1.
    affectedCar->OverrideMaxSpeed(1 + config->maxSpeedInfluence, /*applySlowdownReduction=*/false);
}

void BoosterEffectAccelerate::Deactivate() {
    affectedCar->OverrideMaxSpeed(1, /*applySlowdownReduction=*/false);
}

void BoosterEffectAccelerate::Tick() {
    BoosterEffect::Tick();
    affectedCar->Accelerate(affectedCar->config->accelerationSpeed * config->strength);
}

void BoosterEffectDecelerate::Activate() {
    affectedCar->OverrideMaxSpeed(1 + config->maxSpeedInfluence, /*applySlowdownReduction=*/true);
}

void BoosterEffectDecelerate::Deactivate() {
    affectedCar->OverrideMaxSpeed(1, /*applySlowdownReduction=*/false);
}

void BoosterEffectDecelerate::Tick() {
    BoosterEffect::Tick();
    affectedCar->Break(affectedCar->config->breakSpeed * config->strength, /*applySlowdownReduction=*/true);
}

void BoosterEffectSide::Tick() {
    BoosterEffect::Tick();
    // The sign picks the side, and the frame time makes the turn independent of frame rate.
    affectedCar->Turn((isRight ? config->strength : -config->strength) * Time::Delta(), /*useCurve=*/true);
}

}  // namespace race
