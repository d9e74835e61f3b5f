#pragma once

#include "race/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace race {

/// What drifts in the air over a track.
class EnvironmentAmbientParticleSystem : public Component {
public:
    std::vector<Ref<ParticleSystem>> _trackSizeDependentParticleSystems;

    /// Spreads the particles over the track and `additionalOffset` beyond it.
    void Initialize(Vec3 trackSize, float additionalOffset);
};

}  // namespace race
