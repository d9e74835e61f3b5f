/*
 * Compares the car's change of velocity with a threshold on each update, and switches the particle
 * system only when its state differs.
 */
#include "race/car/RaceCarVFXBreakLightsView.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "race/car/RaceCarController.h"

namespace race {
namespace {

constexpr float kBreakAmountRequiredToTrigger = -0.1f;

}  // namespace

void RaceCarVFXBreakLightsView::OnCreate() {
    _car = Object().GetInParent<RaceCarController>();
}

void RaceCarVFXBreakLightsView::OnUpdate() {
    // Both sides are negative when braking: -0.2 lights up, -0.05 does not.
    const bool isBraking = _car->DeltaVelocity() < kBreakAmountRequiredToTrigger;
    if (isBraking == _particleSystem->IsPlaying()) return;
    isBraking ? _particleSystem->Play() : _particleSystem->Stop();
}

}  // namespace race
