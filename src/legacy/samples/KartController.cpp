/*
 * Moves a kart by pushing a physics sphere and placing the kart on it each frame. OnUpdate turns
 * input into the requests speed and rotate, EaseControls blends them into currentSpeed and
 * currentRotate, and OnFixedUpdate applies those as a push on the sphere and a turn of the kart. A
 * drift runs from StartDrift to Boost, and its growing power takes it through the stages.
 */
#include "legacy/samples/KartController.h"

#include "engine/camera/ImpulseSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "legacy/samples/ExtensionMethods.h"

namespace legacy {
namespace {

constexpr float kSwingDegrees = 15;

// Goes a fifth of the way by the shorter arc, so angles may wrap: from 350 towards 10 it gives
// 354.
float SwingTowards(float degrees, float target) {
    return degrees + DeltaAngle(degrees, target) / 5;
}

}  // namespace

void KartController::OnUpdate() {
    Object().SetPosition(sphere->Object().Position() - kUp * 0.4f);

    const float horizontal = Input::Axis("Horizontal");
    if (Input::IsButtonHeld("Fire1")) speed = acceleration;
    if (horizontal != 0) {
        const int direction = horizontal > 0 ? 1 : -1;
        Steer(direction, std::abs(horizontal));
        if (Input::WasButtonPressed("Jump") && !drifting) StartDrift(direction);
    }
    if (drifting) {
        // Replaces the turn asked for above, so a drift keeps its direction: the stick only scales
        // it, from 0 through 1 at rest to 2.
        Steer(driftDirection, ByDriftSteering(horizontal, 0, 2));
        driftPower += ByDriftSteering(horizontal, 0.2f, 1);
        ColorDrift();
        if (Input::WasButtonReleased("Jump")) Boost();
    }
    EaseControls();
    SwingModel(horizontal);
}

// The product is 1 for steering into the drift on either side: a left drift with the stick at -1
// gives `into`, and a centred stick gives the middle of the two.
float KartController::ByDriftSteering(float horizontal, float against, float into) const {
    return ExtensionMethods::Remap(horizontal * static_cast<float>(driftDirection), -1, 1, against, into);
}

void KartController::StartDrift(int direction) {
    drifting = true;
    driftDirection = direction;
    for (const auto& sparks : primaryParticles) {
        sparks->settings.color = kNoSparks;
        sparks->Play();
    }
    // The last drift's hop and swing back end at once, where they were going.
    tween::KillOwnedBy(Pivot());
    Pivot().SetLocalRotation({});
    tween::PunchPosition(Pivot(), Object().Up() * 0.2f, 0.3f, 5, 1);
}

void KartController::EaseControls() {
    // A smoothstep for the speed: a frame of 0.02 s gives t = 0.24 and a share of about 0.145.
    // Taking a request also clears it, so without input both values ease towards 0.
    const float t = Clamp01(12 * Time::Delta());
    currentSpeed = Lerp(currentSpeed, std::exchange(speed, 0.0f), t * t * (3 - 2 * t));
    currentRotate = Lerp(currentRotate, std::exchange(rotate, 0.0f), 4 * Time::Delta());
}

void KartController::SwingModel(float horizontal) {
    if (drifting) {
        const float yaw = kSwingDegrees * static_cast<float>(driftDirection) * ByDriftSteering(horizontal, 0.5f, 2);
        Pivot().SetLocalRotation(Euler(0, SwingTowards(EulerAngles(Pivot().LocalRotation()).y, yaw), 0));
    } else {
        const Vec3 angles = EulerAngles(kartModel->LocalRotation());
        kartModel->SetLocalRotation(
            Euler(SwingTowards(angles.x, 0), SwingTowards(angles.y, 90 + kSwingDegrees * horizontal), angles.z));
    }
}

void KartController::OnFixedUpdate() {
    sphere->AddForce((drifting ? Object().Forward() : -kartModel->Right()) * currentSpeed, ForceMode::Acceleration);
    sphere->AddForce(-kUp * gravity, ForceMode::Acceleration);

    const Vec3 angles = EulerAngles(Object().Rotation());
    // Tilt takes the short way to level, so 350 goes up by 10. A step of 0.02 s applies a tenth of
    // this: a currentRotate of 80 turns 8 degrees.
    const Vec3 turn{DeltaAngle(angles.x, 0), currentRotate, DeltaAngle(angles.z, 0)};
    Object().SetRotation(Euler(angles + turn * Clamp01(5 * Time::Delta())));
    LeanWithGround();
}

void KartController::LeanWithGround() {
    Vec3 up = kartNormal->Up();
    if (const auto hit = Physics::Raycast(Object().Position() + Object().Up() * 0.1f, -kUp, 2, layerMask))
        up = Lerp(up, hit->normal, 8 * Time::Delta());
    // This gives the lean alone, without a heading, so the kart's yaw is added after it.
    kartNormal->SetRotation(FromToRotation(kUp, up));
    kartNormal->Rotate({0, EulerAngles(Object().Rotation()).y, 0});
}

void KartController::ColorDrift() {
    if (!first) c = kNoSparks;
    if (driftPower > 50 && driftPower < 99) EnterStage(first, 1);
    if (driftPower > 100 && driftPower < 149) EnterStage(second, 2);
    if (driftPower > 150) EnterStage(third, 3);

    for (const auto& sparks : primaryParticles) sparks->settings.color = c;
    for (const auto& flash : secondaryParticles) flash->settings.color = c;
}

// The flag lets a stage act once in a drift, though ColorDrift asks on every frame in its range.
// Boost clears it.
void KartController::EnterStage(bool& isReached, int stage) {
    if (std::exchange(isReached, true)) return;
    driftMode = stage;
    PlayFlashParticle(c);
}

void KartController::PlayFlashParticle(Color color) {
    Scenes::FindByName(kCameraName)->Get<ImpulseSource>()->GenerateImpulse();
    for (const auto& flash : secondaryParticles) {
        flash->settings.color = color;
        flash->Play();
    }
}

void KartController::Boost() {
    // When OnUpdate calls this, SwingModel follows in the same frame and must find drifting false,
    // or it would set the pivot's rotation against the tween below.
    drifting = first = second = third = false;
    driftPower = 0;
    driftMode = 0;
    for (const auto& sparks : primaryParticles) {
        sparks->settings.color = kNoSparks;
        sparks->Stop();
    }
    tween::LocalRotate(Pivot(), {}, 0.5f).Ease(Ease::OutBack);
}

}  // namespace legacy
