/*
 * Turns the held screen and the joystick into speed and steering, and runs the player's
 * speedometer, hit effects and power-ups. `OnUpdate` reads the input and stores it in `turnInput`
 * and `moveInput`, which `OnFixedUpdate` applies to the motor. NOS and the shield each hold a flag
 * until a timer clears it, and while NOS lasts the throttle is out of use. `raceManager` must be
 * set before `Init`, which reaches the camera through it.
 */
#include "legacy/race/cars/PlayerCarVantor.h"

#include "core/DataManager.h"
#include "core/sound/HapticManager.h"
#include "core/text/RaceUtilities.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "legacy/race/cars/DamageTrigger.h"
#include "legacy/race/cars/RacePlayerBuilder.h"
#include "legacy/race/flow/CameraRecomposerChanger.h"
#include "legacy/race/flow/RaceManagerVantor.h"
#include "legacy/race/flow/SimpleCameraControlTest.h"
#include "legacy/race/track/RocketBehaviour.h"

namespace legacy {
namespace {

/// Changes of `currentSpeed` a second, with the screen held and let go.
constexpr float kThrottle = 100;
constexpr float kCoasting = -70;
constexpr float kNosSpeed = 350;
constexpr float kNosRoadAssist = 4;
constexpr float kNosZoom = 1.15f;
/// The motor's speed at which the speedometer is full.
constexpr float kDialSpeed = 60;
constexpr float kHitFlashSeconds = 0.3f;

}  // namespace

void PlayerCarVantor::Init(Ref<SceneObject> slot) {
    CarBase::Init(slot);
    motorRigidBody->Object().Get<DamageTrigger>()->playerCar = this;
    playerBuilder = Object().Get<RacePlayerBuilder>();
    // The builder has to load the saved levels first, because the loop below uses `TiresIndex()`
    // to choose the child of each tyre anchor.
    playerBuilder->Init();
    mphValue = static_cast<float>(core::CurrentCar()->CarTopSpeed);
    UpdateMPHAndFillRate();
    cameraRecomposerChanger = raceManager->playerCam->Object().Get<CameraRecomposerChanger>();
    for (const Ref<SceneObject>& anchor : playerBuilder->tiersList)
        selectedTiers.emplace_back(anchor->Child(playerBuilder->TiresIndex()));
}

void PlayerCarVantor::OnUpdate() {
    if (!isActive) return;
    CarBase::OnUpdate();
    if (Input::WasKeyPressed(Key::Q)) UseRocket();

    turnInput = floationgJoystick->Horizontal();
    moveInput = currentSpeed;
    AlingCarToGround(turnInput);
    UpdateMPHAndFillRate();

    // NOS speed lies outside the throttle's range, and the clamp below would cut it back to
    // `maxSpeed` in the first frame.
    if (isNOSActive) return;
    const float change = Input::IsPointerHeld() ? kThrottle : kCoasting;
    currentSpeed = std::clamp(currentSpeed + change * Time::Delta(), 0.0f, maxSpeed);
}

void PlayerCarVantor::OnFixedUpdate() {
    if (!isActive) return;
    GiveForceRelativeXAxis(turnInput);
    MotorRigidBodyMovement(moveInput);
}

void PlayerCarVantor::UpdateMPHAndFillRate() {
    // Both readings join the wanted speed with the motor's real one, so a blocked car shows little
    // even at full throttle. With `currentSpeed` at half of `maxSpeed` and the motor at 30, the
    // bar is 0.5 * 0.5 = 0.25 full. The label uses the ratio saved by the call before, which is 0
    // at first.
    const float dial = glm::length(motorRigidBody->velocity) / kDialSpeed;
    mphFillImage->SetFillAmount(currentSpeed * dial / maxSpeed);
    mphTXT->SetText(fmt::format("{:.0f}", mphValue * normalizeSpeed * dial));
    normalizeSpeed = currentSpeed / maxSpeed;
}

void PlayerCarVantor::UpdatePlacement(int placement) {
    myPlacement = placement;
    canvasPlacementTXT->SetText(core::RaceUtilities::PlacementWithSuffix(placement));
}

void PlayerCarVantor::CrushGround() {
    // Read before the base call, so that the shake depends on the flags as they stood on entry.
    const bool hasLanded = isGrounded && crushGroundEvent;
    CarBase::CrushGround();
    if (hasLanded) SimpleCameraControlTest::Instance().CameraShake();
}

void PlayerCarVantor::Hitted(Vec3 hittedDirection, float forceStrength) {
    CarBase::Hitted(hittedDirection, forceStrength);
    SimpleCameraControlTest::Instance().CameraShake();
    core::HapticManager::Instance().SimpleHaptic();

    // A hit during a flash still shakes and buzzes, but starts no second timer: after hits at 0
    // and 0.2 s the flash ends at 0.3 s.
    if (hitCanvas->IsActiveSelf()) return;
    hitCanvas->SetActive(true);
    tween::After(this, kHitFlashSeconds, [this] { hitCanvas->SetActive(false); });
}

void PlayerCarVantor::HitEnemy(Vec3 hitPoint) {
    carHitParticle->Object().SetPosition(hitPoint);
    PlayHitParticle();
    core::HapticManager::Instance().SimpleHaptic();
}

void PlayerCarVantor::UseRocket() {
    if (const Ref<CarBase> target = raceManager->GetCarFrontPlacement(myPlacement))
        prfRocketBehavior.Instantiate(Object().Position(), {}, raceManager->Object())->Initialize(target);
}

void PlayerCarVantor::UseNOS() {
    // The exchange sets the flag and returns its old value, so a second use neither restarts nor
    // lengthens the boost.
    if (std::exchange(isNOSActive, true)) return;
    currentSpeed = kNosSpeed;
    NOSParticle->SetActive(true);
    NOSParticle->GetInChildren<ParticleSystem>()->Play();
    roadAssistMultiplier = kNosRoadAssist;
    SetCameraZoomValue(1, kNosZoom, 4, Ease::OutExpo);
    tween::After(this, nosTime, [this] { EndNOS(); });
}

void PlayerCarVantor::EndNOS() {
    // Brings the speed back into the throttle's range before the flag lets `OnUpdate` change it
    // again.
    currentSpeed = maxSpeed;
    roadAssistMultiplier = 0;
    isNOSActive = false;
    // The way back starts from the full zoom, not from the present one. With the default 3 seconds
    // of NOS, the four-second ease has by then reached about 1.149 of 1.15, so no jump is seen.
    SetCameraZoomValue(kNosZoom, 1, 0.3f, Ease::OutSine);
    NOSParticle->SetActive(false);
}

void PlayerCarVantor::UseShield() {
    if (std::exchange(isShieldActive, true)) return;
    ShieldParticle->SetActive(true);
    tween::After(this, shieldTime, [this] {
        isShieldActive = false;
        ShieldParticle->SetActive(false);
    });
}

void PlayerCarVantor::SetCameraZoomValue(float zoomValueFrom, float zoomValueTo, float duration, Ease ease) {
    // The zoom out lasts longer than the NOS, and would otherwise undo the way back.
    tween::KillOwnedBy(cameraRecomposerChanger);
    // The camera component owns this tween, so the kill above leaves alone the timers that end NOS
    // and the shield, which the car owns.
    tween::Value(cameraRecomposerChanger, zoomValueFrom, zoomValueTo, duration,
                 [lens = cameraRecomposerChanger](double zoom) { lens->SetZooomValue(static_cast<float>(zoom)); })
        .Ease(ease);
}

}  // namespace legacy
