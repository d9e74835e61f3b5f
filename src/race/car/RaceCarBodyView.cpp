/*
 * Dresses the car once at start, then moves its body every late frame. OnStart picks the body,
 * wheels and paint and subscribes to the car's landings. After that OnLateUpdate turns changes of
 * spin and speed into tilt and pitch, and Bounce shifts the body up or down. A landing only sets a
 * timer, which Bounce reads and runs down on later frames.
 */
#include "race/car/RaceCarBodyView.h"

#include <utility>

#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "race/car/RaceCarConfig.h"
#include "race/car/RaceCarController.h"
#include "race/car/RaceCarView.h"
#include "race/flow/RaceInitializerNorvale.h"

namespace race {
namespace {

void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index) {
    for (int i = 0; i < Count(objects); ++i) objects[i]->SetActive(i == index);
}

/// Kicks a lean's target by the change of its cause, eases the lean towards it, and lets the target settle.
void Sway(float& current, float& target, float change, float gain, float lerpShare, float dampingShare) {
    // With a change of 0.05, a gain of 10 and shares of 0.1 and 0.05, a lean at rest gets a target
    // of 0.5, moves to 0.05, and leaves the target at 0.475. The easing comes before the damping,
    // so the lean sees the full kick.
    target = std::clamp(target + change * gain, -1.0f, 1.0f);
    current = Lerp(current, target, lerpShare);
    target = Lerp(target, 0.0f, dampingShare);
}

}  // namespace

void RaceCarBodyView::OnStart() {
    // ShowBody has to run before Paint, which colours the body view chosen here.
    ShowBody();
    ShowWheels();
    Paint();
    if (_isPlayer) {
        ShowOnly(_decalsViews, RaceInitializerNorvale::CarDecalIndex);
        ShowOnly(_underLightView, RaceInitializerNorvale::CarUnderLightIndex);
    }
    _car->OnLanded.Add(this, &RaceCarBodyView::PushDown);
}

int RaceCarBodyView::PickLevel(int playerLevel) const {
    // An opponent gets a new draw on each call, so its body and wheels can differ in level. The
    // number of bodies bounds the draw for wheels too.
    return _isPlayer ? playerLevel : Random::Range(1, Count(_carViews));
}

void RaceCarBodyView::ShowBody() {
    _activeCarView = At(_carViews, PickLevel(RaceInitializerNorvale::CarBodyLevel));
    SceneObject& model = _activeCarView->Object();
    // Just one of the two is switched on: the parent if it is itself off, otherwise the model. The
    // parent is dereferenced, so each body needs one.
    SceneObject& holder = *model.Parent();
    (holder.IsActiveSelf() ? model : holder).SetActive(true);
}

void RaceCarBodyView::ShowWheels() {
    // Drawn once before the loop, so that all four corners show the same level.
    const int level = PickLevel(RaceInitializerNorvale::CarWheelLevel);
    for (const auto* corner : {&_wheelLF, &_wheelRF, &_wheelLB, &_wheelRB}) At(*corner, level)->SetActive(true);
}

void RaceCarBodyView::Paint() {
    const RaceCarConfig& config = *_car->config;
    const int garagePaint = RaceInitializerNorvale::CarMaterialIndex;
    // A garage paint of 0 means none is chosen, and the player's paint then follows the body
    // level.
    const MaterialPtr& paint = !_isPlayer ? Random::Pick(config.carBodyMaterialsEnemy)
                               : garagePaint != 0
                                   ? At(config.carBodyMaterialsCustom, garagePaint)
                                   : At(config.carBodyMaterialsPlayer, RaceInitializerNorvale::CarBodyLevel);
    _activeCarView->SetSharedMaterial(paint->Clone());
}

void RaceCarBodyView::OnLateUpdate() {
    const RaceCarConfig& config = *_car->config;
    const float dt = Time::Delta();
    const float spin = _carView->CurrentSpin();
    // The exchange stores this frame's value and hands back the last one, so a steady spin or
    // speed gives no kick. At a gain of 10, a gain in speed of 0.5 within a frame is enough to
    // push the target to its limit of 1.
    Sway(_tiltAmountCurrent, _tiltAmountTarget, spin - std::exchange(_previousSpin, spin), config.bodyTiltGain,
         dt * config.bodyTiltLerpSpeed, dt * config.bodyTiltDamping);
    const float velocity = _car->Velocity();
    Sway(_pitchAmountCurrent, _pitchAmountTarget, velocity - std::exchange(_previousVelocity, velocity),
         config.bodyPitchGain, dt * config.bodyPitchLerpSpeed, dt * config.bodyPitchDamping);
    _transformCached->SetLocalRotation(
        Euler(-_pitchAmountCurrent * config.bodyPitchAmount, -_tiltAmountCurrent * config.bodyTiltAmount, 0));
    Bounce(dt);
}

void RaceCarBodyView::Bounce(float dt) {
    const RaceCarConfig& config = *_car->config;
    float goal = 0;
    // The air takes priority, and the push-down timer does not run while the car is in it.
    if (_car->IsAirborne()) {
        goal = config.bodyJumpOffset;
    } else if (_bodyPushDownTimer > 0) {
        goal = -config.bodyJumpOffset;
        _bodyPushDownTimer -= dt;
    }
    Vec3 position = _transformCached->LocalPosition();
    position.z = Lerp(position.z, goal, dt * config.bodyJumpLerpSpeed);
    _transformCached->SetLocalPosition(position);
}

void RaceCarBodyView::PushDown(float impactPower) {
    // The impact sets how long the body stays pressed down, not how deep: 0.5 seconds at a power
    // of 0.5 gives 0.25. A new landing replaces what was left of the last.
    _bodyPushDownTimer = _car->config->bodyLandOffsetTime * impactPower;
}

}  // namespace race
