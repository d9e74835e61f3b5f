/*
 * Turns the jump and landing events of a car into starts and stops of a particle system, as the
 * flags choose.
 */
#include "race/car/RaceCarVFXAirborneView.h"

#include "engine/render/ParticleSystem.h"
#include "race/car/RaceCarController.h"

namespace race {

void RaceCarVFXAirborneView::OnCreate() {
    _car->OnJumped.Add(this, &RaceCarVFXAirborneView::OnJumped);
    _car->OnLanded.Add(this, &RaceCarVFXAirborneView::OnLanded);
}

void RaceCarVFXAirborneView::OnJumped() {
    if (_playOnJumped) _particleSystem->Play();
    // Comes second, so with both jump flags set the effect ends up stopped.
    if (_stopOnJumped) _particleSystem->Stop();
}

void RaceCarVFXAirborneView::OnLanded(float impactPower) {
    if (_playOnLanded && impactPower >= _requiredLandImpactPower) _particleSystem->Play();
    // Unlike the start above, this ignores how hard the landing was.
    if (_stopOnLanded) _particleSystem->Stop();
}

}  // namespace race
