#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/ContactListeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "race/Prelude.h"
#include "race/car/ISteerable.h"
#include "race/car/RaceCarPerformance.h"

namespace engine {
class Collider;
struct SplineSample;
}  // namespace engine

namespace race {

class RaceCarView;
struct RaceCarConfig;

/// A twist given to a car from outside, which fades out.
struct RaceCarOutsideRotationData {
    /// In degrees.
    float rotationAmount = 0;
    /// In game time.
    double rotationAddTime = 0;
    float rotationDuration = 0;
};

/// Moves one car along the race spline: forward by its speed, across the road by its side position, and over crests by
/// a virtual height that only its view shows.
class RaceCarController : public Component, public TriggerListener, public ISteerable {
public:
    /// With the car's own collider and the one it met.
    Event<Collider&, Collider&> OnTriggerEnterEvent;
    Event<Collider&, Collider&> OnTriggerExitEvent;
    Event<> OnJumped;
    /// With the impact's power.
    Event<float> OnLanded;

    std::shared_ptr<RaceCarConfig> config;
    Ref<SceneObject> transformCached;
    /// The car's nose and tail.
    Ref<SceneObject> frontTransform;
    Ref<SceneObject> behindTransform;
    Ref<RaceCarView> view;
    Ref<Collider> carCollider;

    /// Takes the bonuses of the player's parts, whoever drives this car.
    void Initialize();
    /// `forwardPosition` is in world units from the spline's start, or back from its end on a loop.
    void PlaceOnSpline(float forwardPosition, float sidePosition, bool isLoop);
    /// One frame of movement.
    void Drive();

    void Accelerate() override;
    void Accelerate(float amount) override;
    void Break() override;
    void Break(float amount, bool applySlowdownReduction) override;
    float Turn(float amount, bool useCurve) override;

    /// Ends a side movement where it is.
    void SetDeltaSizePositionToZero() { _sidePositionTarget = _sidePositionCurrent; }
    void Stop() { _velocity = 0; }
    void AddOutsideRotation(RaceCarOutsideRotationData data) { _raceCarOutsideRotationData.push_back(data); }
    /// Sets the speed cap as a share of the configured top speed.
    void OverrideMaxSpeed(float newNormalizedMaxSpeed, bool applySlowdownReduction);
    float GetObstaclePushForce() const;
    void SetUseCrashSideVelocity(bool isCrashed) { _useCrashSideVelocity = isCrashed; }
    void SetUseCrashAccelerationCurve(bool useCrashAccelerationCurve) {
        _useCrashAccelerationCurve = useCrashAccelerationCurve;
    }

    RaceCarPerformance& Performance() { return _performance; }

    /// Where the nose and the car were before this frame's move.
    Vec3 LastFrontPosition() const { return _lastFrontPosition; }
    Vec3 LastPosition() const { return _lastPosition; }

    float Velocity() const { return _velocity; }
    /// As a share of the speed cap in force.
    float VelocityNormalized() const;
    /// The mean change of speed over the last four frames.
    float DeltaVelocity() const { return _deltaVelocity; }
    float CurrentMaxSpeed() const { return _currentMaxSpeed; }
    float TargetMaxSpeed() const { return _targetMaxSpeed; }

    /// -1 and 1 are the road's edges.
    float SidePositionCurrent() const { return _sidePositionCurrent; }
    float SidePositionTarget() const { return _sidePositionTarget; }
    float DeltaSideVelocity() const { return _deltaSideVelocity; }
    float MaxSideVelocity() const;

    /// In [0, 1); only a car that has run out of an open track is at 1.
    double NormalizedSplinePosition() const { return _normalizedSplinePosition; }
    int CurrentLap() const { return _currentLap; }
    /// Laps and the share of a lap behind the car.
    double Progress() const { return _normalizedSplinePosition + _currentLap; }

    float VerticalPosition() const { return _verticalPosition; }
    bool IsAirborne() const { return _isAirborne; }
    bool UseCrashSideVelocity() const { return _useCrashSideVelocity; }
    bool UseCrashAccelerationCurve() const { return _useCrashAccelerationCurve; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void LoadPartBonuses();
    float SlowdownReduction() const;
    void ChangeVelocity(float change);

    void UpdateTrackOffsetMultiplier();
    void MoveSideways(float dt);
    void Travel(float dt);
    void RecordVelocityChange();
    void FindGround(const SplineSample& sample, float dt);
    void UpdateHeight(const SplineSample& sample, float dt);
    void Land();
    float FadeOutsideRotation();
    void MoveTransform(float dt);

    RaceCarPerformance _performance;
    std::vector<RaceCarOutsideRotationData> _raceCarOutsideRotationData;
    Vec3 _lastFrontPosition;
    Vec3 _lastPosition;
    Vec3 _targetPosition;
    Quat _targetRotation;

    float _velocity = 0;
    float _deltaVelocity = 0;
    float _lastFrameVelocity = 0;
    /// Newest first.
    std::array<float, 4> _previousVelocityDeltas{};
    float _currentMaxSpeed = 0;
    float _targetMaxSpeed = 0;

    float _sidePositionCurrent = 0;
    float _sidePositionTarget = 0;
    float _deltaSideVelocity = 0;

    double _normalizedSplinePosition = 0;
    int _currentLap = 0;

    float _verticalPosition = 0;
    Vec3 _previousTrajectory;
    float _airborneTime = 0;
    float _airborneDelayTimer = 0;
    bool _isAirborne = false;

    bool _useCrashSideVelocity = false;
    bool _useCrashAccelerationCurve = false;

    float _partsMaxSpeedChange = 0;
    float _partsAccelerationChange = 0;
    float _partsSideMovementSpeedChange = 0;
    float _partsSideMovementLimitChange = 0;
    float _partsSlowdownReductionChange = 0;
};

}  // namespace race
