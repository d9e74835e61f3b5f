/*
 * Plays a prepared list of particle systems when a collider enters the trigger.
 */
#include "race/hud/PlayParticleOnTrigger.h"

namespace race {

void PlayParticleOnTrigger::FetchParticleSystems() {
    particlesToPlay = Object().GetAllInChildren<ParticleSystem>(Search::IncludeInactive);
}

void PlayParticleOnTrigger::OnTriggerEnter(Collider& /*other*/) {
    if (triggerDone) return;
    // While canOnlyTriggerOnce is false this stays false, so each entry plays them again.
    triggerDone = canOnlyTriggerOnce;
    for (const Ref<ParticleSystem>& system : particlesToPlay) system->Play();
}

}  // namespace race
