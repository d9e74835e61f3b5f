/*
 * Drives the race camera: race events pick a named behaviour, and each late update turns it into
 * pivot and lens settings. `FollowPlayer` builds the behaviours once the race is initialised;
 * until then no car is followed and the update does nothing. Boosters, jumps, landings and the
 * finish all go through `ActivateBehaviour`, which records the old and new ids and may start a
 * blend. A frame then evaluates the current behaviour, blends, shakes and applies, in that order,
 * since `Apply` reads the state and flags that `Blend` leaves.
 */
#include "race/camera/RaceCameraController.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "race/camera/RaceCameraView.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"
#include "race/hazards/BoostersController.h"

namespace race {
namespace {

constexpr const char* kRacing = "Racing";

constexpr float kLeastImpactToShake = 0.5f;
constexpr float kLandingShakePerImpact = 0.2f;
constexpr float kLandingShakeFrequency = 5;
constexpr float kLandingShakeDuration = 0.35f;

/// The share of `duration` that has passed since `start`; over 1 at once when there is no duration.
float ShareElapsed(double start, float duration) {
    // The 2 ends a blend without duration in its first frame, and drops such a shake before it is
    // seen.
    return duration > 0 ? static_cast<float>(Time::Now() - start) / duration : 2;
}

void Place(SceneObject& pivot, Vec3 position, Vec3 forward) {
    pivot.SetPosition(position);
    pivot.SetRotation(LookRotation(forward));
}

}  // namespace

void RaceCameraController::AddPerlinNoise(float xForPerlinX, float xForPerlinY, float amplitude, float frequency,
                                          float duration) {
    _shakeData->push_back({xForPerlinX, xForPerlinY, frequency, amplitude, Time::Now(), duration});
}

Vec3 RaceCameraController::CameraPosition() {
    // The follow pivot sits on the followed car, so this leaves out the offset, distance and shake
    // held by the other pivots. It needs `OnCreate` to have set the view.
    return _viewStatic->followPivot->Position();
}

void RaceCameraController::OnCreate() {
    _config->Initialize();
    RaceController::OnInitialized.Add(this, &RaceCameraController::FollowPlayer);
    RaceController::OnStarted.Add(this, &RaceCameraController::ListenToJumps);
    RaceController::OnEnded.Add(this, &RaceCameraController::StopListeningToJumps);
    RaceController::OnCarCrossedFinishLine.Add(this, &RaceCameraController::OnCarFinished);
    ListenToBoosters();
    _shakeData->clear();
    _viewStatic = _cameraView;
}

void RaceCameraController::ListenToBoosters() {
    BoostersController::OnBoosterActivated.Add(this, [this](const BoosterEffect& effect) {
        // Effects on other cars are ignored, and a booster type with no behaviour of its own
        // leaves the framing as it is.
        if (RaceController::IsPlayer(*effect.affectedCar)) ActivateBehaviour("Booster" + EnumName(effect.config->type));
    });
    BoostersController::OnBoosterDeactivated.Add(this, [this](const BoosterEffect& effect) {
        if (RaceController::IsPlayer(*effect.affectedCar)) ActivateBehaviour(kRacing);
    });
}

void RaceCameraController::FollowPlayer() {
    _canSwitchBehaviours = true;
    _currentFollowedCar = RaceController::CarPlayer();
    _behaviours.clear();
    for (const auto& config : _config->behavioursConfig)
        _behaviours.try_emplace(config->id, config, _currentFollowedCar, RaceController::Spline);
    // Must follow the loop, as ids that aren't in `_behaviours` are ignored.
    ActivateBehaviour(kRacing);
}

void RaceCameraController::ListenToJumps() {
    RaceController::CarPlayer()->OnJumped.Add(this, &RaceCameraController::OnPlayerJumped);
    RaceController::CarPlayer()->OnLanded.Add(this, &RaceCameraController::OnPlayerLanded);
}

void RaceCameraController::StopListeningToJumps() {
    RaceController::CarPlayer()->OnJumped.Remove(this, &RaceCameraController::OnPlayerJumped);
    RaceController::CarPlayer()->OnLanded.Remove(this, &RaceCameraController::OnPlayerLanded);
}

void RaceCameraController::OnPlayerJumped() {
    ActivateBehaviour("Airborne");
}

void RaceCameraController::OnPlayerLanded(float impactPower) {
    // Comes before the impact check, so that a soft landing also ends the airborne framing.
    ActivateBehaviour(kRacing);
    if (impactPower < kLeastImpactToShake) return;
    // The impact and the time choose the noise for the two axes, so equal impacts still shake
    // differently. An impact of 2 gives an amplitude of 0.4.
    AddPerlinNoise(impactPower, static_cast<float>(Time::Now()), impactPower * kLandingShakePerImpact,
                   kLandingShakeFrequency, kLandingShakeDuration);
}

void RaceCameraController::OnCarFinished(RaceCarController& car, int) {
    if (!RaceController::IsPlayer(car)) return;

    _previousFollowedCar = std::exchange(_currentFollowedCar, RaceController::CarLeader);
    // False when the player is the leader, and then only the framing changes.
    _transitionToDifferentCar = _previousFollowedCar != _currentFollowedCar;
    ActivateBehaviour("Finish", true);
    // Only the current behaviour turns to the leader. The one being blended out still frames the
    // player's car.
    _behaviours.at(_currentBehaviourId).UpdateCarToFollow(_currentFollowedCar);
    // Set after the activation above, which it would otherwise block. The next `FollowPlayer`
    // lifts it.
    _canSwitchBehaviours = false;
}

void RaceCameraController::ActivateBehaviour(const std::string& id, bool fromAny) {
    if (!_canSwitchBehaviours || !_behaviours.contains(id)) return;

    _lastBehaviourId = std::exchange(_currentBehaviourId, id);
    // The very first behaviour has nothing to blend from.
    if (_lastBehaviourId.empty()) return;
    RaceCameraBehaviourTransition transition = _config->GetTransition(_lastBehaviourId, id, fromAny);
    // Without a matching transition no new blend starts, and `Apply` eases towards the new framing
    // at its own speeds.
    if (transition.to.empty()) return;

    _lastTransition = std::move(transition);
    _transitionStartTime = Time::Now();
    _inTransition = true;
}

void RaceCameraController::OnLateUpdate() {
    if (!_currentFollowedCar) return;

    _cameraState = _behaviours.at(_currentBehaviourId).Evaluate();
    if (_inTransition) Blend();
    Shake();
    Apply();
}

void RaceCameraController::Blend() {
    const float elapsed = ShareElapsed(_transitionStartTime, _lastTransition.switchDuration);
    const float share = _lastTransition.switchCurve.Evaluate(elapsed);
    if (_transitionToDifferentCar) {
        const SceneObject& from = *_previousFollowedCar->transformCached;
        const SceneObject& to = *_currentFollowedCar->transformCached;
        // Moves the pivot from one car to the other; `Apply` leaves it alone meanwhile.
        Place(*_cameraView->followPivot, Lerp(from.Position(), to.Position(), share),
              Lerp(from.Forward(), to.Forward(), share));
    }

    // The old behaviour is evaluated live, so its side of the blend keeps following its car.
    const RaceCameraStateData last = _behaviours.at(_lastBehaviourId).Evaluate();
    _cameraState = {Lerp(last.position, _cameraState.position, share), Lerp(last.angle, _cameraState.angle, share),
                    Lerp(last.distance, _cameraState.distance, share),
                    Lerp(last.fieldOfView, _cameraState.fieldOfView, share)};
    if (elapsed < 1) return;

    // Cleared before `Apply` runs, so the pivot is back on the followed car in this same frame.
    _inTransition = _transitionToDifferentCar = false;
    OnTransitionEnd.Raise(_lastBehaviourId, _currentBehaviourId);
}

void RaceCameraController::Shake() {
    const auto elapsed = [](const RaceCameraShakeData& shake) {
        return ShareElapsed(shake.activationTime, shake.duration);
    };
    std::erase_if(*_shakeData, [&](const RaceCameraShakeData& shake) { return elapsed(shake) > 1; });
    if (_shakeData->empty()) return;

    // Only the newest shake is applied. An older one that outlasts it takes over again.
    const RaceCameraShakeData& shake = _shakeData->back();
    const auto phase = static_cast<float>(shake.frequency * Time::Now());
    const Vec2 noise{PerlinNoise(shake.perlinNoiseXForXAxis, phase), PerlinNoise(shake.perlinNoiseXForYAxis, phase)};
    // Noise of 0..1 becomes -1..1 and fades out with time: 0.75 at amplitude 0.2, halfway through,
    // gives 0.05.
    _cameraView->shakePivot->SetLocalPosition({(2.0f * noise - 1.0f) * shake.amplitude * (1 - elapsed(shake)), 0});
}

void RaceCameraController::Apply() {
    const RaceCameraBehaviourConfig& config = _config->GetBehaviourConfigById(_currentBehaviourId);
    const RaceCameraView& view = *_cameraView;
    const float dt = Time::Delta();

    if (!(_inTransition && _transitionToDifferentCar)) {
        const SceneObject& car = *_currentFollowedCar->transformCached;
        Place(*view.followPivot, car.Position(), car.Forward());
    }
    // Covers a share of the remaining way each frame: speed 5 at 0.02 s is a tenth. A speed of 0
    // freezes the value.
    view.positionPivot->SetLocalPosition(
        Lerp(view.positionPivot->LocalPosition(), _cameraState.position, config.positionLerpSpeed * dt));
    view.anglePivot->SetLocalRotation(
        Slerp(view.anglePivot->LocalRotation(), Euler(_cameraState.angle), config.angleLerpSpeed * dt));
    view.distancePivot->SetLocalPosition(
        Lerp(view.distancePivot->LocalPosition(), -kForward * _cameraState.distance, config.distanceLerpSpeed * dt));

    Camera& camera = *view.cameraCached;
    camera.fieldOfView = Lerp(camera.fieldOfView, _cameraState.fieldOfView, config.fieldOfViewLerpSpeed * dt);
    // The clipping planes aren't part of the blended state, so they head straight for the current
    // behaviour's values.
    camera.nearClipPlane = Lerp(camera.nearClipPlane, config.clippingPlanes.x, config.clippingPlanesLerpSpeed * dt);
    camera.farClipPlane = Lerp(camera.farClipPlane, config.clippingPlanes.y, config.clippingPlanesLerpSpeed * dt);
}

}  // namespace race
