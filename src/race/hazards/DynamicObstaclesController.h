#pragma once

#include <map>

#include "race/hazards/CrashParticles.h"
#include "race/hazards/DynamicObstacleView.h"

namespace race {

class DynamicObstaclesParentView;
class RaceCarController;
struct DynamicObstacleConfig;
struct DynamicObstaclesConfig;
struct SpawnedTrack;

/// The braking that one obstacle still owes one car.
struct ObstacleSpeedEffectorData {
    Ref<DynamicObstacleView> obstacleView;
    float obstacleSpeedDecreaseAmount = 0;
    double addedTime = 0;
    float carCollisionSpeed = 0;
};

/// Puts the obstacles on the road, sends them flying when a car hits them, and slows that car.
class DynamicObstaclesController : public Component {
public:
    static inline StaticEvent<RaceCarController&, DynamicObstacleView&> OnCarHit;

    Ref<core::ObjectPoolService> _poolService;
    std::shared_ptr<DynamicObstaclesConfig> _config;

private:
    using Callback = DynamicObstacleView::Callback;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void SpawnOnSegments(const SpawnedTrack& track);
    void SpawnOnWholeMap();
    void Register(DynamicObstacleView& obstacle, std::shared_ptr<const DynamicObstacleConfig> config);
    void RegisterChildren(DynamicObstaclesParentView& group);

    void OnObstacleContact(DynamicObstacleView& obstacle, Collider& other, const Callback& onSuccessfulCollision);
    void ReleaseChildren(DynamicObstaclesParentView& group, const DynamicObstacleView& touched, Collider& other) const;
    void OnObstacleDestroyed(DynamicObstacleView& obstacle, const Callback& onDestroy);
    void AddSlowdown(RaceCarController& car, DynamicObstacleView& obstacle, float mass);
    void Push(const RaceCarController& car, DynamicObstacleView& obstacle) const;
    /// Brakes for one frame. Returns whether the car has now lost enough speed.
    bool SlowDown(RaceCarController& car, const ObstacleSpeedEffectorData& effector) const;

    std::map<Ref<DynamicObstacleView>, std::shared_ptr<const DynamicObstacleConfig>> _configsByViews;
    std::map<Ref<RaceCarController>, std::vector<ObstacleSpeedEffectorData>> _effectorDataByCarControllers;
    CrashParticles _particles;
};

}  // namespace race
