/*
 * Runs the part of a car that doesn't depend on who drives it. Each frame the object catches up
 * with its motor, probes the ground, tilts the body, and updates drag, sound and progress. The
 * driving forces sit in separate methods that take the input as arguments. `Init` has to come
 * first, since `Percent` and the ground check need the projector it finds.
 */
#include "legacy/race/cars/CarBase.h"

#include "core/text/RaceUtilities.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugRays.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/spline/SplineProjector.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "legacy/race/flow/RaceManagerVantor.h"
#include "merge/road/EngineControl.h"

namespace legacy {
namespace {

constexpr float kFollowRate = 50;
constexpr float kGroundReach = 1.5f;
/// With no ground this far below it, a car has left the track.
constexpr float kTrackReach = 30;
constexpr double kRecoverySetBack = 0.01;
constexpr float kRecoveryHeight = 0.5f;
/// A car that leaves the ground before it is this far goes back to the very start.
constexpr double kStartZone = 0.95;
constexpr float kAirDownforce = 30;
/// How much further the front wheels turn than the body, in degrees.
constexpr float kExtraWheelAngle = 15;
constexpr float kTopRpm = 6000;
constexpr float kIdleRpm = 0.05f;
constexpr float kSpinDegrees = 480;
constexpr Color kProbeColor{1, 0, 0, 1};

}  // namespace

void CarBase::Init(Ref<SceneObject> slot) {
    ResetRace();
    raceManager = Scenes::Find<RaceManagerVantor>();
    startPosition = slot;

    SceneObject& motor = motorRigidBody->Object();
    motorSplineProjector = motor.Get<SplineProjector>();
    motorCapsuleCollider = motor.Get<CapsuleCollider>();
    // Under the race manager the motor is no child of this object, which would otherwise drag it
    // along while following it.
    motor.SetParent(raceManager->Object());
    motor.SetPosition(slot->Position());

    Object().SetPosition(slot->Position());
    Object().SetRotation(Euler(0, -180, 0));
    carTransform->SetLocalRotation({});
    currentSpeed = 0;
}

void CarBase::StartRace() {
    isActive = true;
    OpenCloseTierMark(true);
}

void CarBase::ResetRace() {
    isActive = false;
    OpenCloseTierMark(false);
}

void CarBase::StopCar() {
    isActive = false;
    // Clears the motion as well, or the motor would coast on.
    motorRigidBody->velocity = motorRigidBody->angularVelocity = {};
}

void CarBase::UpdatePlacement(int placement) {
    placementTXT->SetText(core::RaceUtilities::PlacementWithSuffix(placement));
}

double CarBase::Percent() const {
    return motorSplineProjector->Result().percent;
}

void CarBase::OnUpdate() {
    // While the car spins, the tween alone turns it, and the object stays where it is instead of
    // following the motor.
    if (isAttacked) return;
    FollowMotor();
    // Comes after the move, because its rays start at the car's position, and before the steps
    // that read `isGrounded`.
    GroundChecker();
    CrushGround();
    AlingCarToGround(0);
    DragHandler();
    EngineSound();
    UpdateFinishPercentFillRate();
}

void CarBase::FollowMotor() {
    // At 50 frames a second the factor is 1 and the car lands on the motor; at 100 it covers half
    // the gap.
    Object().SetPosition(Lerp(Object().Position(), motorRigidBody->Object().Position(), kFollowRate * Time::Delta()));
}

void CarBase::GroundChecker() {
    const Vec3 position = Object().Position();
    isGrounded = Physics::Raycast(position, -Object().Up(), kGroundReach, groundLayer).has_value();
    if (isGrounded) {
        // Percent falls during a race, so adding sets the point back: ground touched at 0.40
        // stores 0.41. Touched at 0.945 it stores 0.955, which lies in the start zone and becomes
        // 1 once the car is in the air.
        lastGroundPercent = Percent() + kRecoverySetBack;
    } else if (lastGroundPercent >= kStartZone) {
        lastGroundPercent = 1;
    }

    // Looks straight down in the world, not along the car's own down as above, so that a tilted or
    // jumping car isn't taken for one off the track.
    if (Physics::Raycast(position, -kUp, kTrackReach, groundLayer)) return;
    const SplineSample recovery = motorSplineProjector->spline->Evaluate(lastGroundPercent);
    motorRigidBody->Object().SetPosition(recovery.position + kUp * kRecoveryHeight);
}

void CarBase::CrushGround() {
    if (!isGrounded) {
        // Set on each frame in the air and cleared by the first on the ground, so the dust plays
        // once per landing.
        crushGroundEvent = true;
    } else if (std::exchange(crushGroundEvent, false)) {
        groundSmashParticle->Play();
    }
}

Quat CarBase::GroundTilt() const {
    const Vec3 up = carTransform->Up();
    Quat tilt;
    for (const Ref<SceneObject>& probe : groundSphereCastTransforms)
        if (const auto hit = Physics::SphereCast(probe->Position(), sphereCastRadius, -up, rayLenght, groundLayer))
            tilt = tilt * FromToRotation(up, hit->normal);
    return tilt;
}

void CarBase::AlingCarToGround(float turnInput) {
    const Quat target = GroundTilt() * motorRigidBody->Object().Rotation() * Euler(0, turnAngle * turnInput, 0);
    // The body eases towards its target, while the front wheels below take their angle at once. At
    // full input and a `turnAngle` of 12 they stand at 27 degrees.
    carTransform->SetRotation(Slerp(carTransform->Rotation(), target, LERP_SPEED_ALIGN * Time::Delta()));

    const Quat steering = alignCarTransform->LocalRotation() * Euler(0, 0, (turnAngle + kExtraWheelAngle) * turnInput);
    tireFLParent->SetLocalRotation(steering);
    tireFRParent->SetLocalRotation(steering);
    for (const Ref<SceneObject>& wheel : selectedTiers) wheel->Rotate({currentSpeed, 0, 0});
    DrawProbes();
}

// As gizmos, which a player doesn't see.
void CarBase::DrawProbes() const {
    for (const Ref<SceneObject>& probe : groundSphereCastTransforms)
        DebugRays::Current().Draw({probe->Position(), -Object().Up() * rayLenght, kProbeColor, /*isGizmo=*/true});
}

void CarBase::DragHandler() {
    motorRigidBody->drag = isGrounded ? groundDrag : airDrag;
}

void CarBase::EngineSound() {
    // Half of `maxSpeed` gives 3000.05, and a standing car 0.05.
    if (engineSound) engineSound->rpm = currentSpeed / maxSpeed * kTopRpm + kIdleRpm;
}

void CarBase::UpdateFinishPercentFillRate() {
    // Turned round, since percent runs down: at 0.25 the slider shows 0.75.
    canvasRaceSlider->SetValue(static_cast<float>(1 - Percent()));
}

void CarBase::MotorRigidBodyMovement(float moveInput) {
    if (isGrounded) {
        // Negated because the race runs against the spline's direction.
        motorRigidBody->AddForce(-motorSplineProjector->Result().forward * moveInput, ForceMode::Acceleration);
    } else {
        motorRigidBody->AddForce(-Object().Up() * kAirDownforce);
    }
}

void CarBase::GiveForceRelativeXAxis(float turnInput) {
    motorRigidBody->AddRelativeForce(Object().Right() * turnInput * turnSpeed, ForceMode::Acceleration);
}

// The car object faces -z, which is what makes the negated local offset a direction of the world.
void CarBase::RoadAssist() {
    const Vec3 toRoad = Object().InverseTransformPoint(motorSplineProjector->Result().position);
    motorRigidBody->AddForce(Vec3(-toRoad.x, 0, -toRoad.z) * roadAssistMultiplier, ForceMode::Acceleration);
}

void CarBase::Hitted(Vec3 hittedDirection, float forceStrength) {
    motorRigidBody->AddForce(-hittedDirection * forceStrength, ForceMode::Impulse);
    PlayHitParticle();
}

void CarBase::PlayHitParticle() {
    carHitParticle->Play();
    tween::After(this, 1, [this] { carHitParticle->Stop(); });
}

void CarBase::Attacked() {
    // A second hit during the spin must not overwrite the heading with a half-turned one.
    if (!std::exchange(isAttacked, true)) _headingBeforeSpin = Object().Rotation();
    // Ends the earlier sequence, whose final call would otherwise clear `isAttacked` in the middle
    // of the new spin.
    _spin.Kill();
    // The spin is no whole number of turns, so the car swings back while it recovers: `RoadAssist` needs its heading.
    _spin = tween::Sequence(this)
                .Append(tween::RotateBy(*this, {0, kSpinDegrees, 0}, 1))
                .Append(tween::Rotate(*this, EulerAngles(_headingBeforeSpin), 1))
                .Call([this] {
                    isAttacked = false;
                    currentSpeed = 0;
                });
}

}  // namespace legacy
