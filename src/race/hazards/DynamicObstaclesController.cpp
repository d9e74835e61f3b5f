/*
 * Places loose obstacles, knocks them free when a car touches them and makes the car pay with
 * speed. Both ways of spawning, chosen by isLegacy, lead to Register, which sets up the body,
 * subscribes to contacts and stores the config. A contact then frees and pushes the obstacle and
 * leaves an entry in _effectorDataByCarControllers, from which OnUpdate brakes the car frame by
 * frame until its target speed is reached. Destroying an obstacle removes its config, and that
 * also ends its braking.
 */
#include "race/hazards/DynamicObstaclesController.h"

#include "race/camera/RaceCameraController.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"
#include "race/hazards/DynamicObstaclesConfig.h"
#include "race/hazards/DynamicObstaclesParentView.h"
#include "race/hazards/HazardLookups.h"
#include "race/track/FindById.h"

namespace race {

void DynamicObstaclesController::OnCreate() {
    TrackController::OnTrackSpawned.Add(this, &DynamicObstaclesController::SpawnOnSegments);
}

void DynamicObstaclesController::OnStart() {
    _particles.UsePoolOf(*_poolService);
    if (TrackController::CurrentTrackData->isLegacy) SpawnOnWholeMap();
}

void DynamicObstaclesController::OnUpdate() {
    // The predicate does the braking itself. std::erase_if calls it once for each entry, so every
    // obstacle a car has hit brakes it once a frame, and those that are done drop out.
    for (auto& entry : _effectorDataByCarControllers)
        std::erase_if(entry.second, [&](const auto& effector) { return SlowDown(*entry.first, effector); });
    std::erase_if(_effectorDataByCarControllers, [](const auto& entry) { return entry.second.empty(); });
    _particles.ReturnOlderThan(_config->particlesLifetime);
}

void DynamicObstaclesController::SpawnOnSegments(const SpawnedTrack& track) {
    if (track.config->isLegacy) return;
    for (const TrackElementSpawnData& element : track.Elements()) {
        const auto config = FindById(_config->obstacleConfigs, element.id);
        if (!config) continue;
        const Ref<DynamicObstacleView> obstacle = config->template_.Instantiate();
        track.Place(obstacle->Object(), element, TrackController::TrackRadius);
        Register(*obstacle, config);
    }
}

void DynamicObstaclesController::SpawnOnWholeMap() {
    for (const DynamicObstaclesSpawnData& spawn : DataOfCurrentTrack(_config->obstaclesTrackData).spawnData)
        Register(*spawn.config->template_.Instantiate(spawn.spawnPosition, Euler(spawn.spawnEuler)), spawn.config);
}

void DynamicObstaclesController::Register(DynamicObstacleView& obstacle,
                                          std::shared_ptr<const DynamicObstacleConfig> config) {
    // The children go through Register too, each with its own config, and the group is then set up
    // like a single obstacle.
    if (auto* group = dynamic_cast<DynamicObstaclesParentView*>(&obstacle)) RegisterChildren(*group);

    Rigidbody& body = *obstacle.rigidbodyCached;
    body.mass = config->mass;
    body.drag = config->drag;
    body.angularDrag = config->angularDrag;
    obstacle.OnTriggerEnterEvent.Add(this, &DynamicObstaclesController::OnObstacleContact);
    obstacle.OnDestroyEvent.Add(this, &DynamicObstaclesController::OnObstacleDestroyed);
    _configsByViews[obstacle] = std::move(config);
}

void DynamicObstaclesController::RegisterChildren(DynamicObstaclesParentView& group) {
    for (const DynamicObstaclesChildData& child : group.childObstacles) {
        Register(*child.view, child.config);
        // A second listener beside OnObstacleContact: that one deals with the touched child, this
        // one with its siblings. The group is held as a Ref and tested, since it may be gone by
        // the time a child is touched.
        child.view->OnTriggerEnterEvent.Add(this, [this, group = Ref(&group)](auto& touched, Collider& other, auto&) {
            if (group) ReleaseChildren(*group, touched, other);
        });
    }
}

void DynamicObstaclesController::OnObstacleContact(DynamicObstacleView& obstacle, Collider& other,
                                                   const Callback& onSuccessfulCollision) {
    const Ref<RaceCarController> car = CarOf(other);
    if (!car) return;

    const float mass = _configsByViews.at(obstacle)->mass;
    // Comes before Push, because a kinematic body does not respond to an impulse. It also ends
    // further reports from this obstacle, as the view raises contacts only while its collider is a
    // trigger.
    obstacle.SetResting(false);
    AddSlowdown(*car, obstacle, mass);
    Push(*car, obstacle);
    const Vec3 point = obstacle.colliderCached->ClosestPoint(car->frontTransform->Position());
    // The sparks travel with the obstacle and may be destroyed with it, which CrashParticles
    // allows for.
    _particles.Spawn(point, obstacle.Object());

    if (RaceController::IsPlayer(*car))
        RaceCameraController::AddPerlinNoise(point.x, static_cast<float>(car->NormalizedSplinePosition()),
                                             _config->amplitudeOfCameraShakePerMass * mass,
                                             _config->frequencyOfCameraShake, _config->durationOfCameraShake);
    OnCarHit.Raise(*car, obstacle);
    onSuccessfulCollision();
}

void DynamicObstaclesController::ReleaseChildren(DynamicObstaclesParentView& group, const DynamicObstacleView& touched,
                                                 Collider& other) const {
    const Ref<RaceCarController> car = CarOf(other);
    // The car is tested first, so that a contact with anything else does not use up the flag. The
    // exchange lets only the first car contact release the group.
    if (!car || !std::exchange(group.childrenKinematic, false)) return;

    for (const DynamicObstaclesChildData& child : group.childObstacles) {
        // OnObstacleContact frees and pushes this one, and a second impulse would throw it twice
        // as hard. The siblings are only pushed: they add no slowdown and raise no OnCarHit.
        if (child.view.Get() == &touched) continue;
        child.view->SetResting(false);
        // A car is no solid body, so nothing else would shove these out of its way and the camera's.
        Push(*car, *child.view);
    }
}

void DynamicObstaclesController::OnObstacleDestroyed(DynamicObstacleView& obstacle, const Callback& onDestroy) {
    // SlowDown takes a missing config as the sign that the obstacle is gone.
    _configsByViews.erase(obstacle);
    onDestroy();
}

void DynamicObstaclesController::AddSlowdown(RaceCarController& car, DynamicObstacleView& obstacle, float mass) {
    auto& effectors = _effectorDataByCarControllers[car];
    // One entry for each obstacle, or its braking would count double. The car's present speed is
    // stored because the target is worked out from it: a car hit at 40 and again at 36 has two
    // separate targets.
    if (std::ranges::count(effectors, Ref(&obstacle), &ObstacleSpeedEffectorData::obstacleView) == 0)
        effectors.push_back({obstacle, _config->carSlowdownSpeed * mass, Time::Now(), car.Velocity()});
}

void DynamicObstaclesController::Push(const RaceCarController& car, DynamicObstacleView& obstacle) const {
    const Vec3 centreOfMass = obstacle.Object().TransformPoint(obstacle.colliderCached->Center());
    // The offset is not normalized before it is weighted, so distance counts as well as the
    // weights. With the obstacle 2 units to the right and weights of 1 for the offset and 2 for
    // the heading, the sum is 2 right and 2 forward, a direction of 45 degrees. Only the direction
    // comes from here; the strength is the car's push force.
    const Vec3 direction =
        Normalized((centreOfMass - car.transformCached->Position()) * _config->collisionDirectionInfluenceOnCollision +
                   car.transformCached->Forward() * _config->carDirectionInfluenceOnCollision);
    obstacle.rigidbodyCached->AddForce(direction * car.GetObstaclePushForce(), ForceMode::Impulse);
}

// Returns true when the entry is finished. A car that hit at 40 an obstacle with a slowdown of
// 0.25 is braked until it is at 30 or less. Braking comes before the test, so even a slowdown of 0
// brakes for one frame.
bool DynamicObstaclesController::SlowDown(RaceCarController& car, const ObstacleSpeedEffectorData& effector) const {
    const auto config = _configsByViews.find(effector.obstacleView);
    if (config == _configsByViews.end()) return true;

    car.Break(effector.obstacleSpeedDecreaseAmount, /*applySlowdownReduction=*/true);
    return car.Velocity() <= effector.carCollisionSpeed * (1 - config->second->carSlowdownPercent);
}

}  // namespace race
