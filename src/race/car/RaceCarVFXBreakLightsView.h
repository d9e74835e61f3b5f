#pragma once

#include "engine/scene/Component.h"
#include "race/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace race {

class RaceCarController;

/// Lights the brake lights of the car that it is part of, while that slows down.
class RaceCarVFXBreakLightsView : public Component {
public:
    Ref<ParticleSystem> _particleSystem;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<RaceCarController> _car;
};

}  // namespace race
