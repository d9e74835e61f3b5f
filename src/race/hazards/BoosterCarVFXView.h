#pragma once

#include "engine/render/ParticleSystem.h"
#include "race/hazards/BoosterEffect.h"

namespace race {

/// Particles that play while one kind of booster acts on a car.
class BoosterCarVFXView : public Component {
public:
    /// At first, the one on this object and the car above it.
    Ref<ParticleSystem> _particleSystem;
    Ref<RaceCarController> _car;
    EBoosterType _type = EBoosterType::None;

private:
    void OnAdded() override;
    void OnCreate() override;

    bool Shows(const BoosterEffect& effect) const { return effect.affectedCar == _car && effect.config->type == _type; }
};

}  // namespace race
