#pragma once

#include "engine/config/ConfigAsset.h"

namespace race {

/// How cars bounce off each other. Deflections are steering amounts a second; the "hitter" is a crash's first car.
struct CollisionsConfig : engine::ConfigAsset {
    /// Seconds over which a crash fades out.
    float collisionCooldownBetweenSameCars = 2;
    float particlesLifetime = 0;
    float deflectionOnHitCarOnSideCrash = 0;
    float deflectionOnHitterCarOnSideCrash = 0;
    /// When the hit car gives way by less than this in a frame, the first car ricochets.
    float neededMinDeltaSizePositionPercent = 0;
    /// The least strength of a push, where 1 is that of a swerve at full lock.
    float minDeltaSideSpeedOnCrashNormalized = 0;
    float ricochetCrashDeflectionMultiplier = 0;
    float playerDeflectionMultiplierOnHit = 0;
    float playerDeflectionMultiplierOnHitter = 0;
    /// These two are recorded, but a crash from behind pushes nobody aside.
    float deflectionOnHitCarOnBehindCrash = 0;
    float deflectionOnHitterCarOnBehindCrash = 0;
    /// The car behind brakes once, by the speed of the car ahead times one minus this.
    float hitCarVelocityDecreaceRatio = 3000;
    float amplitudeForCameraShakePerDeltaVelocity = 0;
    float maxAplitudeForCameraShake = 0;
    float frequencyForCameraShake = 0;
    float durationOfCameraShake = 0;

protected:
    void OnLoaded() override;
};
BOOST_DESCRIBE_STRUCT(CollisionsConfig, (),
                      (collisionCooldownBetweenSameCars, particlesLifetime, deflectionOnHitCarOnSideCrash,
                       deflectionOnHitterCarOnSideCrash, neededMinDeltaSizePositionPercent,
                       minDeltaSideSpeedOnCrashNormalized, ricochetCrashDeflectionMultiplier,
                       playerDeflectionMultiplierOnHit, playerDeflectionMultiplierOnHitter,
                       deflectionOnHitCarOnBehindCrash, deflectionOnHitterCarOnBehindCrash, hitCarVelocityDecreaceRatio,
                       amplitudeForCameraShakePerDeltaVelocity, maxAplitudeForCameraShake, frequencyForCameraShake,
                       durationOfCameraShake))

}  // namespace race
