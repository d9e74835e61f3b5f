#pragma once

#include "race/hazards/DynamicObstacleConfig.h"
#include "race/hazards/DynamicObstacleView.h"

namespace race {

struct DynamicObstaclesSpawnData {
    Vec3 spawnPosition;
    Vec3 spawnEuler;
    std::shared_ptr<DynamicObstacleConfig> config;
};
BOOST_DESCRIBE_STRUCT(DynamicObstaclesSpawnData, (), (spawnPosition, spawnEuler, config))

/// The hand-placed obstacles of a whole-map track.
struct DynamicObstaclesTrackData {
    std::vector<DynamicObstaclesSpawnData> spawnData;
    int trackIndex = 0;
};
BOOST_DESCRIBE_STRUCT(DynamicObstaclesTrackData, (), (spawnData, trackIndex))

/// Every kind of obstacle, and what hitting one does.
struct DynamicObstaclesConfig : ConfigAsset {
    std::vector<DynamicObstaclesTrackData> obstaclesTrackData;
    std::vector<std::shared_ptr<DynamicObstacleConfig>> obstacleConfigs;
    /// Braking for each unit of mass.
    float carSlowdownSpeed = 0;
    /// An obstacle flies off along the car's heading and away from the car, weighted by these two.
    float carDirectionInfluenceOnCollision = 0;
    float collisionDirectionInfluenceOnCollision = 0;
    float amplitudeOfCameraShakePerMass = 0;
    float frequencyOfCameraShake = 0;
    float durationOfCameraShake = 0;
    float particlesLifetime = 0;
};
BOOST_DESCRIBE_STRUCT(DynamicObstaclesConfig, (),
                      (obstaclesTrackData, obstacleConfigs, carSlowdownSpeed, carDirectionInfluenceOnCollision,
                       collisionDirectionInfluenceOnCollision, amplitudeOfCameraShakePerMass, frequencyOfCameraShake,
                       durationOfCameraShake, particlesLifetime))

}  // namespace race
