#pragma once

#include <vector>

#include "engine/physics/Layers.h"
#include "legacy/Prelude.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace legacy {

/// A kart that rides on a rolling sphere. "Fire1" drives, "Horizontal" steers, and "Jump" in a turn holds a drift.
class KartController : public Component {
public:
    /// The object whose impulse source is jolted at each stage of a drift.
    static constexpr const char* kCameraName = "CM_KartCamera";

    /// It faces its own -x. Its parent is the pivot that swings out in a drift.
    Ref<SceneObject> kartModel;
    /// Leans with the ground.
    Ref<SceneObject> kartNormal;
    Ref<Rigidbody> sphere;
    /// The sparks throughout a drift, and the flashes of its stages.
    std::vector<Ref<ParticleSystem>> primaryParticles, secondaryParticles;

    /// What this frame asks for, and the eased values that act.
    float speed = 0, currentSpeed = 0;
    float rotate = 0, currentRotate = 0;

    /// 1 to the right, -1 to the left.
    int driftDirection = 1;
    float driftPower = 0;
    /// The stage, 0 to 3, and whether this drift has been through each.
    int driftMode = 0;
    bool first = false, second = false, third = false;
    /// Of the sparks. No stage gives it a colour of its own.
    Color c = kNoSparks;
    bool drifting = false;

    float acceleration = 30;
    float steering = 80;
    float gravity = 10;
    /// The ground.
    LayerMask layerMask = 0;

    void Steer(int direction, float amount) { rotate = steering * static_cast<float>(direction) * amount; }
    void Speed(float x) { currentSpeed = x; }
    /// Ends the drift.
    void Boost();
    void ColorDrift();
    void PlayFlashParticle(Color color);
    /// Does nothing.
    void ChromaticAmount(float /*amount*/) {}

private:
    static constexpr Color kNoSparks{0, 0, 0, 0};

    void OnUpdate() override;
    void OnFixedUpdate() override;

    void StartDrift(int direction);
    void EnterStage(bool& isReached, int stage);
    void EaseControls();
    void SwingModel(float horizontal);
    void LeanWithGround();
    /// From `against`, when steering out of the drift, to `into`.
    float ByDriftSteering(float horizontal, float against, float into) const;
    SceneObject& Pivot() const { return *kartModel->Parent(); }
};

}  // namespace legacy
