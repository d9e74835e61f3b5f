#pragma once

#include "engine/scene/Component.h"
#include "race/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace race {

class RaceCarController;

/// Flashes the headlights of the car that it is part of every two seconds or so, once that has finished.
class RaceCarVFXFrontLights : public Component {
public:
    Ref<ParticleSystem> _particleSystem;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnCarFinished(RaceCarController& car, int place);

    Ref<RaceCarController> _car;
    bool _canPlay = false;
    float _playTimer = 0;
};

}  // namespace race
