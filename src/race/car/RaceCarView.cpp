/*
 * Keeps a target spin, fed by turning, sliding and landings, and eases the shown spin towards it.
 * The height follows the car in the same update. Both are written to the local transform, on top
 * of the car's own movement.
 */
#include "race/car/RaceCarView.h"

#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "race/car/RaceCarConfig.h"
#include "race/car/RaceCarController.h"

namespace race {
namespace {

constexpr float kVerticalCorrectionLerpSpeed = 6;

}  // namespace

void RaceCarView::AddForcedSpin(float spinAmount, float spinTime) {
    _targetSpinAmountNormalized = spinAmount;
    _forcedSpinTimer = spinTime;
}

void RaceCarView::OnStart() {
    _car->OnLanded.Add(this, &RaceCarView::SpinOnLanding);
    // Seeds the values of the last frame, so that the first update sees no false slide or turn.
    _previousSidePosition = _car->SidePositionCurrent();
    _lastFrameForward = _car->transformCached->Forward();
}

void RaceCarView::OnUpdate() {
    UpdateSpin(Time::Delta());
    UpdateHeight(Time::Delta());
}

void RaceCarView::UpdateSpin(float dt) {
    const RaceCarConfig& config = *_car->config;
    const SceneObject& car = *_car->transformCached;
    const float bendGain = _car->UseCrashSideVelocity() ? config.spinSplineAmountOnCrash : config.spinSplineAmount;
    // After a turn to the right the old forward points to the car's left, so the dot product is
    // negative and this is positive. For small turns it is close to the angle in radians.
    const float turned = -glm::dot(car.Right(), _lastFrameForward);
    const float slid = _car->SidePositionCurrent() - _previousSidePosition;
    // Slide and turn are already amounts per frame, so they are added without `dt`.
    _targetSpinAmountNormalized =
        std::clamp(_targetSpinAmountNormalized + config.spinGain * (slid + bendGain * turned), -1.0f, 1.0f);
    _previousSidePosition = _car->SidePositionCurrent();
    _lastFrameForward = car.Forward();

    // In the air the shown spin stays frozen while the target goes on changing.
    if (!_car->IsAirborne()) {
        _currentSpin = Lerp(_currentSpin, _targetSpinAmountNormalized, dt * config.spinLerpSpeed);
        transformCached->SetLocalRotation(Euler(0, config.spinAmount * _currentSpin, 0));
    }

    // A forced spin keeps its target from fading until the time is up.
    if (_forcedSpinTimer > 0) {
        _forcedSpinTimer -= dt;
    } else {
        _targetSpinAmountNormalized = Lerp(_targetSpinAmountNormalized, 0.0f, dt * config.spinDamping);
    }
}

/// The car rises smoothly, but is never late coming down.
void RaceCarView::UpdateHeight(float dt) {
    const float height = _car->VerticalPosition();
    // Rising from 0 to 2 with a step of 0.3 gives 0.6. If the car then drops to 0.4, the minimum
    // takes 0.4 at once.
    _targetVerticalOffset = std::min(Lerp(_targetVerticalOffset, height, dt * kVerticalCorrectionLerpSpeed), height);
    transformCached->SetLocalPosition(kUp * _targetVerticalOffset);
}

void RaceCarView::SpinOnLanding(float impactPower) {
    const RaceCarConfig& config = *_car->config;
    const float side = Random::Value() > 0.5f ? 1 : -1;
    // A result beyond -1..1 is clamped by the next UpdateSpin.
    AddForcedSpin(side * config.landSpinGain * impactPower, config.landForcedSpinTime * impactPower);
}

}  // namespace race
