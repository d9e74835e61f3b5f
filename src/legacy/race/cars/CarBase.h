#pragma once

#include <vector>

#include "engine/physics/Layers.h"
#include "engine/tween/Tween.h"
#include "legacy/Prelude.h"

namespace engine {
class CapsuleCollider;
class ParticleSystem;
class Rigidbody;
class SplineProjector;
namespace ui {
class Label;
class Slider;
}  // namespace ui
}  // namespace engine

namespace merge {
class EngineControl;
}

namespace legacy {

class RaceManagerVantor;

/// A car of the older race. Physics pushes an invisible motor along the track; this object follows the motor, and its
/// body tilts to the ground. A race runs against the spline, from percent 1 to percent 0.
class CarBase : public Component {
public:
    /// Whether it is racing.
    bool isActive = false;
    bool isPlayer = true;
    Ref<SceneObject> startPosition;
    /// Spinning after a rocket's hit.
    bool isAttacked = false;

    Ref<Rigidbody> motorRigidBody;
    Ref<SplineProjector> motorSplineProjector;
    Ref<CapsuleCollider> motorCapsuleCollider;
    /// The visible body. It takes the motor's heading.
    Ref<SceneObject> carTransform;
    /// Its local rotation is that of the front wheels when they point straight ahead.
    Ref<SceneObject> alignCarTransform;
    Ref<RaceManagerVantor> raceManager;

    LayerMask groundLayer = 0;
    bool isGrounded = true;
    /// Just behind where the car last touched the ground.
    double lastGroundPercent = 0;
    /// Set in the air, for the landing.
    bool crushGroundEvent = true;

    /// Speeds are the motor's acceleration, which `groundDrag` balances.
    float maxSpeed = 200;
    float currentSpeed = 200;
    float turnSpeed = 50;
    float turnAngle = 12;
    float roadAssistMultiplier = 2;
    float airDrag = 0.1f;
    float groundDrag = 4;

    std::vector<Ref<SceneObject>> groundSphereCastTransforms;
    float rayLenght = 2;
    float sphereCastRadius = 0.5f;
    float LERP_SPEED_ALIGN = 10;

    Ref<ui::Label> placementTXT;
    Ref<ui::Slider> canvasRaceSlider;
    Ref<ParticleSystem> groundSmashParticle;
    Ref<ParticleSystem> carHitParticle;
    /// Empty on a car that is not heard.
    Ref<merge::EngineControl> engineSound;
    Ref<SceneObject> tireFLParent;
    Ref<SceneObject> tireFRParent;
    /// The wheels that spin.
    std::vector<Ref<SceneObject>> selectedTiers;
    /// Shown while the car races.
    Ref<SceneObject> tierMark;

    /// Stands the car on a slot of the grid.
    virtual void Init(Ref<SceneObject> slot);
    virtual void StartRace();
    virtual void ResetRace();
    /// Raises dust on the first frame after a landing.
    virtual void CrushGround();
    /// Pulls the motor towards the middle of the road.
    virtual void RoadAssist();
    /// Shoves the car away from `hittedDirection`.
    virtual void Hitted(Vec3 hittedDirection, float forceStrength);
    virtual void StopCar();
    virtual void UpdatePlacement(int placement);

    void OpenCloseTierMark(bool shown) { tierMark->SetActive(shown); }
    /// A rocket's hit: the car spins, and then has to pull away again.
    void Attacked();
    /// Where the motor is on the spline. The car with less is ahead.
    double Percent() const;

protected:
    void OnUpdate() override;

    void FollowMotor();
    /// Also puts a car that has left the track back on it.
    void GroundChecker();
    void AlingCarToGround(float turnInput);
    void DragHandler();
    void EngineSound();
    void UpdateFinishPercentFillRate();
    void GiveForceRelativeXAxis(float turnInput);
    void MotorRigidBodyMovement(float moveInput);
    void PlayHitParticle();

private:
    Quat GroundTilt() const;
    void DrawProbes() const;

    tween::Tween _spin;
    Quat _headingBeforeSpin;
};

}  // namespace legacy
