#pragma once

#include "engine/physics/ContactListeners.h"
#include "engine/render/ParticleSystem.h"
#include "race/Prelude.h"

namespace race {

/// Plays particles when something enters this object's trigger.
class PlayParticleOnTrigger : public Component, public TriggerListener {
public:
    std::vector<Ref<ParticleSystem>> particlesToPlay;
    bool canOnlyTriggerOnce = true;
    bool triggerDone = false;

    /// Takes all on this object and below it, hidden ones too.
    void FetchParticleSystems();

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace race
