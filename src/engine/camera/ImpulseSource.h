#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Jolts the view of every `CameraBrain`.
class ImpulseSource final : public Component {
public:
    Vec3 defaultVelocity{0, -1, 0};
    /// How far a velocity of 1 throws the camera, at most.
    float amplitude = 0.3f;
    /// Seconds of game time until it has died away.
    float duration = 0.35f;
    /// Swings a second.
    float frequency = 9;

    void GenerateImpulse() const { GenerateImpulse(defaultVelocity); }
    void GenerateImpulse(Vec3 velocity) const;
};

}  // namespace engine
