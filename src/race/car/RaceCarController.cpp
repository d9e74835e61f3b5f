/*
 * Turns a driver's commands into movement along the spline. Accelerate, Break and Turn change only
 * the speed and the side target; Drive then carries them through to the scene object once a frame.
 * Initialize sets the speed cap and PlaceOnSpline the starting point, so both belong before the
 * first Drive. Within Drive, each step uses what the earlier ones left: the side position and
 * distance give a spline sample, the sample gives ground and height, and the transform eases
 * towards the result.
 */
#include "race/car/RaceCarController.h"

#include <numeric>

#include "core/DataManager.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/spline/Spline.h"
#include "race/car/RaceCarConfig.h"
#include "race/flow/RaceConfig.h"
#include "race/flow/RaceController.h"
#include "race/track/TrackController.h"

namespace race {
namespace {

/// How far ahead, as a share of the spline, a bend is measured.
constexpr double kBendLookAhead = 0.001;

}  // namespace

void RaceCarController::Initialize() {
    LoadPartBonuses();
    _performance = {};
    // Both caps start equal, so the first frames have nothing to ease. Until this runs the current
    // cap is 0, which would hold the speed at 0.
    _currentMaxSpeed = _targetMaxSpeed = config->maxSpeed + _partsMaxSpeedChange;
    _raceCarOutsideRotationData.clear();
}

void RaceCarController::LoadPartBonuses() {
    const auto items = core::CurrentItems();
    const int engineLevel = items->GetHighestItemLevelByType(core::ItemType::Engine);
    const int tireLevel = items->GetHighestItemLevelByType(core::ItemType::Tires);
    const int bodyLevel = items->GetHighestItemLevelByType(core::ItemType::Body);
    _partsMaxSpeedChange = BonusForLevel(config->engineLevelMaxSpeedChange, engineLevel);
    _partsAccelerationChange = BonusForLevel(config->engineLevelAccelerationChange, engineLevel);
    _partsSideMovementSpeedChange = BonusForLevel(config->tireLevelSideMovementSpeedChange, tireLevel);
    _partsSideMovementLimitChange = BonusForLevel(config->tireLevelSideMovementLimitChange, tireLevel);
    _partsSlowdownReductionChange = BonusForLevel(config->bodyLevelSlowdownReductionChange, bodyLevel);
}

void RaceCarController::PlaceOnSpline(float forwardPosition, float sidePosition, bool isLoop) {
    const Spline& spline = *RaceController::Spline;
    const double travelled = spline.Travel(0, forwardPosition);
    _velocity = 0;
    // On a loop, a distance worth 0.02 of the spline puts the car at 0.98, short of the line.
    // Travel counts a lap when the car crosses it, so Progress runs on without a jump.
    _normalizedSplinePosition = isLoop ? 1 - travelled : travelled;
    // Setting both keeps the car from sliding sideways on its first frames.
    _sidePositionCurrent = _sidePositionTarget = sidePosition;
    _previousTrajectory = spline.Evaluate(_normalizedSplinePosition).forward;
}

void RaceCarController::Accelerate() {
    Accelerate(config->accelerationSpeed + _partsAccelerationChange);
}

void RaceCarController::Accelerate(float amount) {
    const RaceConfig& race = RaceController::RaceConfig();
    const Curve& curve = _useCrashAccelerationCurve ? race.accelerationCurveOnCrash : race.accelerationCurve;
    ChangeVelocity(Time::Delta() * amount * curve.Evaluate(VelocityNormalized()));
}

void RaceCarController::Break() {
    Break(config->breakSpeed, false);
}

void RaceCarController::Break(float amount, bool applySlowdownReduction) {
    // The floor at 0 keeps a reduction above 1 from turning braking into acceleration.
    if (applySlowdownReduction) amount = std::max((1 - SlowdownReduction()) * amount, 0.0f);
    ChangeVelocity(-amount * Time::Delta() * RaceController::RaceConfig().breakingCurve.Evaluate(VelocityNormalized()));
}

void RaceCarController::ChangeVelocity(float change) {
    // Neither throttle nor brakes work in the air. On the ground, a speed above a lowered cap is
    // cut to it at the next call, even one that brakes.
    if (!_isAirborne) _velocity = std::max(std::min(_velocity + change, _currentMaxSpeed), 0.0f);
}

float RaceCarController::Turn(float amount, bool useCurve) {
    const float factor = useCurve ? RaceController::RaceConfig().sideMovementCurve.Evaluate(VelocityNormalized()) : 1;
    const float step = (config->sideMovementSpeed + _partsSideMovementSpeedChange) * amount * factor;
    // The target may pass the road's edge a little. With an overshoot of 0.1, a step of 0.3 from
    // 1.0 stops at 1.1 and returns 0.1; MoveSideways later brings the target back.
    const float edge = 1 + config->sideMovementOvershootAmount;
    const float before = _sidePositionTarget;
    _sidePositionTarget = std::max(std::min(before + step, edge), -edge);
    return _sidePositionTarget - before;
}

void RaceCarController::OverrideMaxSpeed(float newNormalizedMaxSpeed, bool applySlowdownReduction) {
    // The reduction moves the cap back towards full speed: 0.5 with a reduction of 0.2 becomes
    // 0.6, or 48 of a top speed of 80, before the parts' bonus is added. Drive eases the current
    // cap to this target.
    if (applySlowdownReduction) newNormalizedMaxSpeed = Lerp(newNormalizedMaxSpeed, 1.0f, SlowdownReduction());
    _targetMaxSpeed = newNormalizedMaxSpeed * config->maxSpeed + _partsMaxSpeedChange;
}

float RaceCarController::SlowdownReduction() const {
    return config->slowdownReduction + _partsSlowdownReductionChange;
}

float RaceCarController::GetObstaclePushForce() const {
    // OnLoaded ensures that the top speed is positive. It excludes the parts' bonus, so a car
    // faster than it pushes harder than the configured force.
    return config->obstaclePushForceAtMaxSpeed * _velocity / config->maxSpeed;
}

float RaceCarController::VelocityNormalized() const {
    // Measured against the eased cap, so the curves read through it shift while the cap changes.
    return _currentMaxSpeed > 0 ? Clamp01(_velocity / _currentMaxSpeed) : 0;
}

float RaceCarController::MaxSideVelocity() const {
    return config->sideMovementSpeedLimit;
}

void RaceCarController::OnTriggerEnter(Collider& other) {
    OnTriggerEnterEvent.Raise(*carCollider, other);
}

void RaceCarController::OnTriggerExit(Collider& other) {
    OnTriggerExitEvent.Raise(*carCollider, other);
}

void RaceCarController::Drive() {
    const float dt = Time::Delta();
    UpdateTrackOffsetMultiplier();
    _currentMaxSpeed = Lerp(_currentMaxSpeed, _targetMaxSpeed, dt * config->maxSpeedLerpSpeed);
    MoveSideways(dt);
    Travel(dt);
    RecordVelocityChange();
    // Sampled after Travel, so that ground and height belong to the car's new place.
    const SplineSample sample = RaceController::Spline->Evaluate(_normalizedSplinePosition);
    FindGround(sample, dt);
    UpdateHeight(sample, dt);
    MoveTransform(dt);
}

/// The inside of a bend is the shorter way round.
void RaceCarController::UpdateTrackOffsetMultiplier() {
    const Spline& spline = *RaceController::Spline;
    const Vec3 ahead = spline.Evaluate(std::fmod(_normalizedSplinePosition + kBendLookAhead, 1)).forward;
    // Positive when the road turns right, as is the side position on that side. At side 0.5, a
    // bend of 0.02 and a multiplier of 5, the pace becomes 1.05; on the left side it would be
    // 0.95.
    const float bend = glm::dot(ahead, spline.Evaluate(_normalizedSplinePosition).right);
    _performance.SetMultiplier("TrackOffsetMultiplier",
                               1 + _sidePositionCurrent * bend * config->sideMovementPerformanceMultiplier);
}

void RaceCarController::MoveSideways(float dt) {
    const float leftLimit =
        _useCrashSideVelocity ? config->sideMovementSpeedLimitOnCrash : config->sideMovementSpeedLimit;
    const float lower = -(leftLimit + _partsSideMovementLimitChange) * dt;
    const float upper = (config->sideMovementSpeedLimit + _partsSideMovementLimitChange) * dt;
    // The clamp keeps a long frame from carrying the car past its target. For a gap of 1 and a
    // frame of 0.02 seconds, easing at 8 asks for 0.16, but a limit of 1.5 per second allows 0.03.
    const float eased = (_sidePositionTarget - _sidePositionCurrent) * Clamp01(dt * config->sideMovementLerpSpeed);
    const float step = std::max(std::min(eased, upper), lower);
    // A frame of no length would otherwise divide by zero.
    _deltaSideVelocity = dt > 0 ? step / dt : 0;
    _sidePositionCurrent += step;

    // An overshot target returns to the edge at a fixed rate, after this frame's step has used it:
    // from 1.1 at 2 per second, 0.02 seconds bring it to 1.06.
    const float onRoad = std::clamp(_sidePositionTarget, -1.0f, 1.0f);
    _sidePositionTarget = MoveTowards(_sidePositionTarget, onRoad, config->sideMovementOvershootDamping * dt);
}

void RaceCarController::Travel(float dt) {
    const Spline& spline = *RaceController::Spline;
    // The performance multiplier stretches the distance covered but leaves the speed itself alone.
    const double reached =
        spline.Travel(_normalizedSplinePosition, dt * _velocity * _performance.GetCurrentMultiplier());
    if (reached < 1) {
        _normalizedSplinePosition = reached;
    } else if (spline.IsClosed()) {
        ++_currentLap;
        // Keeps the distance past the line: 1.002 becomes 0.002 of the next lap.
        _normalizedSplinePosition = std::fmod(reached, 1);
    } else {
        _normalizedSplinePosition = 1;
    }
}

void RaceCarController::RecordVelocityChange() {
    auto& deltas = _previousVelocityDeltas;
    // Frees the front slot for this frame's change and drops the oldest. A single jump of 2 in
    // speed thus shows as 0.5 for four frames.
    std::shift_right(deltas.begin(), deltas.end(), 1);
    deltas.front() = _velocity - _lastFrameVelocity;
    _deltaVelocity = std::accumulate(deltas.begin(), deltas.end(), 0.0f) / static_cast<float>(deltas.size());
    _lastFrameVelocity = _velocity;
}

void RaceCarController::FindGround(const SplineSample& sample, float dt) {
    _targetPosition = sample.position + sample.right * (_sidePositionCurrent * TrackController::TrackRadius);
    // The ray starts above the road point and goes down through it: with a distance of 3 and a
    // length of 6, it reaches 3 below. Only the height is taken from a hit, and a miss keeps the
    // spline's own.
    const auto hit = Physics::Raycast(_targetPosition + sample.up * config->verticalRaycastDistance, -sample.up,
                                      config->verticalRaycastLength, static_cast<LayerMask>(config->raycastLayer));
    if (hit) _targetPosition.y = hit->point.y;

    if (hit && TrackController::CheckCarIsInRotationArea(_normalizedSplinePosition)) {
        // The yaw is applied first and the tilt to the ground second, so the car keeps the road's
        // direction on a sloping surface.
        const Quat onGround = FromToRotation(kUp, hit->normal) * AngleAxis(EulerAngles(sample.Rotation()).y, kUp);
        _targetRotation = Slerp(_targetRotation, onGround, dt * config->rotationInterpolationRaycast);
    } else {
        _targetRotation = sample.Rotation();
    }
}

/// Vertical speed that the road takes away, as over a crest, turns into height.
void RaceCarController::UpdateHeight(const SplineSample& sample, float dt) {
    if (_isAirborne) _airborneTime += dt;

    const Vec3 trajectory = sample.forward * _velocity;
    // This is already a difference between two frames, so it is not scaled by time. If vertical
    // speed falls from 8 to 7.9 at a gain of 1, the height grows by 0.1, less gravity's 0.0066
    // over 0.02 seconds. Slowing down on a climb lifts the car too.
    const float lift = std::max(_previousTrajectory.y - trajectory.y, 0.0f) * config->jumpGainRatio;
    _previousTrajectory = trajectory;
    _verticalPosition = std::min(_verticalPosition + lift - config->gravityGainRatio * dt, config->maxVerticalPosition);

    // On a level road gravity brings the height below 0 every frame, so Land keeps resetting the
    // delay and only an unbroken rise counts as a jump.
    if (_verticalPosition < 0) {
        Land();
        return;
    }
    _airborneDelayTimer += dt;
    if (!_isAirborne && _airborneDelayTimer >= config->minimumTimeToAirborne) {
        // Set before the event, so listeners already find the car airborne.
        _isAirborne = true;
        OnJumped.Raise();
    }
}

void RaceCarController::Land() {
    _verticalPosition = 0;
    _airborneDelayTimer = 0;
    // Land also runs on ordinary frames on the ground; only the end of a real jump goes on to
    // raise the event.
    if (!_isAirborne) return;

    _isAirborne = false;
    // One second in the air against a maximum of 2 reads the curve at 0.5. The exchange clears the
    // time for the next jump.
    const float airborneShare = Clamp01(std::exchange(_airborneTime, 0) / config->landMaxImpactPowerTime);
    OnLanded.Raise(config->landImpactPowerCurve.Evaluate(airborneShare));
}

float RaceCarController::FadeOutsideRotation() {
    const auto remaining = [now = Time::Now()](const RaceCarOutsideRotationData& data) {
        // A twist without a duration counts as finished, which avoids the division and lets it be
        // erased.
        if (data.rotationDuration <= 0) return 0.0f;
        // Fades linearly: 30 degrees over 2 seconds leave 22.5 after half a second. The times are
        // subtracted as doubles, so a long game time does not cost precision.
        return data.rotationAmount *
               (1 - Clamp01(static_cast<float>(now - data.rotationAddTime) / data.rotationDuration));
    };
    std::erase_if(_raceCarOutsideRotationData, [&](const auto& data) { return remaining(data) == 0; });

    float degrees = 0;
    for (const RaceCarOutsideRotationData& data : _raceCarOutsideRotationData) degrees += remaining(data);
    return degrees;
}

void RaceCarController::MoveTransform(float dt) {
    const RaceConfig& race = RaceController::RaceConfig();
    SceneObject& car = *transformCached;
    // Both positions must be stored before the car moves, or they would hold this frame's place.
    _lastFrontPosition = frontTransform->Position();
    _lastPosition = car.Position();

    // The twist is added to a copy and never to the target rotation, so it cannot build up from
    // frame to frame. On an upright car it acts as yaw.
    const Quat heading = Euler(EulerAngles(_targetRotation) + car.Up() * FadeOutsideRotation());
    car.SetPosition(Lerp(_lastPosition, _targetPosition, race.positionForwardLerpSpeed * dt));
    car.SetRotation(Slerp(car.Rotation(), heading, race.rotationLerpSpeed * dt));
}

}  // namespace race
