#pragma once

#include "engine/config/ConfigAsset.h"
#include "engine/render/ParticleSystem.h"
#include "race/Prelude.h"

namespace race {

class RaceCarController;

struct RaceCrownConfig : ConfigAsset {
    float positionLerpSpeed = 8;
    float floatAmplitude = 0.3f;
    /// Radians a second.
    float floatFrequency = 3;
    /// Turns a second.
    float spinFrequency = 0.5f;
};
BOOST_DESCRIBE_STRUCT(RaceCrownConfig, (), (positionLerpSpeed, floatAmplitude, floatFrequency, spinFrequency))

/// The crown that bobs over the leading car, and glides over to a new leader with a trail.
class RaceCrownView : public Component {
public:
    Ref<SceneObject> _transformCached;
    Ref<SceneObject> _viewTransform;
    std::shared_ptr<RaceCrownConfig> _config;
    Ref<ParticleSystem> _trailParticles;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void FollowLeader(RaceCarController& leader);
};

}  // namespace race
