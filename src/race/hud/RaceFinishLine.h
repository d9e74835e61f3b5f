#pragma once

#include "engine/physics/ContactListeners.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "race/Prelude.h"

namespace race {

/// The finish tape. At the first touch it flashes white, bursts and fades.
class RaceFinishLine : public Component, public TriggerListener {
public:
    Ref<MeshRenderer> raceFinishLineMR;
    Ref<ParticleSystem> breakLinePS;
    float toWhiteDuration = 0.1f;
    float fadeDuration = 0.2f;
    bool lineBroken = false;

private:
    static constexpr ShaderProperty shape2ColorWeightProperty = "_Shape2ColorWeight";
    static constexpr ShaderProperty alphaProperty = "_Alpha";

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace race
