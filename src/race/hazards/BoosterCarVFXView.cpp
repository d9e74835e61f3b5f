/*
 * Plays and stops a car's particles as boosters of the matching type begin and end on it.
 */
#include "race/hazards/BoosterCarVFXView.h"

#include "race/car/RaceCarController.h"
#include "race/hazards/BoostersController.h"

namespace race {

void BoosterCarVFXView::OnAdded() {
    _particleSystem = Object().Get<ParticleSystem>();
    _car = Object().GetInParent<RaceCarController>();
}

void BoosterCarVFXView::OnCreate() {
    BoostersController::OnBoosterActivated.Add(this, [this](const BoosterEffect& effect) {
        if (Shows(effect) && effect.config->applyEffects) _particleSystem->Play();
    });
    BoostersController::OnBoosterDeactivated.Add(this, [this](const BoosterEffect& effect) {
        // Unlike the start, the stop does not ask for applyEffects; matching car and type is
        // enough.
        if (Shows(effect)) _particleSystem->Stop();
    });
}

}  // namespace race
