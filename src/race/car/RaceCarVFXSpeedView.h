#pragma once

#include <vector>
#include "engine/scene/Component.h"
#include "race/Prelude.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace race {

class RaceCarController;

/// Shows streaks and trails while its car is near its top speed.
class RaceCarVFXSpeedView : public Component {
public:
    Ref<SceneObject> _transformCached;
    Ref<ParticleSystem> _particleSystem;
    std::vector<Ref<TrailRenderer>> _trailRenderers;
    Ref<RaceCarController> _car;
    /// The share of the top speed from which it shows.
    float _requiredNormalized = 1;
    /// How far ahead of the car, on the road's middle, the view keeps; 0 leaves it where it was put.
    float _splineOffset = 0;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
};

}  // namespace race
