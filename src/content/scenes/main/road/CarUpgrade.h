#pragma once

#include "content/scenes/main/road/CarRig.h"
#include "engine/render/ParticleSystem.h"

// How a car celebrates a new part, on the road and in the tutorial alike.
namespace content {

inline constexpr float kHopSeconds = 0.8f;

/// A crouch, a leap and a soft landing, at a progress of 0..1.
CarRig::Pose Hop(float t);

struct UpgradeBurst {
    /// Plays all of it.
    Ref<ParticleSystem> effect;
    /// Give it the new part's sprite.
    Ref<ParticleSystem> pictures;
};

/// A ring along the ground and a fountain of stars, and among them the new part's picture.
UpgradeBurst AddUpgradeBurst(SceneObject& car);

}  // namespace content
