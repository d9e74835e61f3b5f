#pragma once

#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem;

/// While it is enabled, draws a system's particles to its own object.
class ParticleAttractor final : public Component {
public:
    explicit ParticleAttractor(Ref<ParticleSystem> attracted = nullptr) : particleSystem(attracted) {}

    Ref<ParticleSystem> particleSystem;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
