#pragma once

#include "engine/scene/Component.h"
#include "race/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace race {

class RaceCarController;

/// Plays or stops an effect when its car takes off or lands.
class RaceCarVFXAirborneView : public Component {
public:
    Ref<ParticleSystem> _particleSystem;
    Ref<RaceCarController> _car;
    bool _playOnLanded = false;
    bool _stopOnLanded = false;
    float _requiredLandImpactPower = 0;
    bool _playOnJumped = false;
    bool _stopOnJumped = false;

protected:
    void OnCreate() override;

private:
    void OnJumped();
    void OnLanded(float impactPower);
};

}  // namespace race
