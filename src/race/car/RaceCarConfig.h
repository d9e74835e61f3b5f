#pragma once

#include <vector>

#include "engine/config/ConfigAsset.h"
#include "engine/math/Curve.h"
#include "engine/render/Material.h"
#include "race/Prelude.h"

namespace race {

/// A part's bonus from a list that starts at level 1: the nearer end for a level outside it, and 0 from an empty one.
float BonusForLevel(const std::vector<float>& bonuses, int level);

/// How a race car drives, jumps and sways. It is split from `RaceCarConfig` only because a described type lists at
/// most 52 fields.
struct RaceCarMotion {
    // Speeds are in world units per second.

    float maxSpeed = 80;
    float accelerationSpeed = 30;
    float breakSpeed = 35;
    float maxSpeedLerpSpeed = 6;
    /// What the speedometer shows at `maxSpeed`.
    float displayedSpeed = 100;

    // Side positions run from -1 to 1 across the road.

    float sideMovementSpeed = 4;
    float sideMovementSpeedLimit = 1.5f;
    /// Only towards the left.
    float sideMovementSpeedLimitOnCrash = 10;
    float sideMovementLerpSpeed = 8;
    /// How much a car's line through a bend changes its pace.
    float sideMovementPerformanceMultiplier = 5;
    float sideMovementOvershootAmount = 0.1f;
    float sideMovementOvershootDamping = 2;

    // Jumps

    /// Height lost each second.
    float gravityGainRatio = 0.33f;
    /// Height gained for each unit of vertical speed that the road takes away.
    float jumpGainRatio = 1;
    float minimumTimeToAirborne = 0.3f;
    float bodyJumpOffset = 0.001f;
    float bodyJumpLerpSpeed = 0.5f;
    float bodyLandOffsetTime = 0.5f;
    float landSpinGain = 0.5f;
    float landForcedSpinTime = 1;
    /// Seconds in the air that give the hardest landing.
    float landMaxImpactPowerTime = 2;
    float maxVerticalPosition = 5;
    Curve landImpactPowerCurve;

    // Drifting, and the sway of wheels and body. Amounts are in degrees.

    float spinAmount = 45;
    float spinGain = 5;
    float spinLerpSpeed = 10;
    float spinDamping = 1;
    float spinSplineAmount = 0.5f;
    float spinSplineAmountOnCrash = 2;
    float wheelsMaxTiltAmount = 45;
    float wheelsTurnToTilt = 90;
    float wheelsForwardSpinSpeed = 0.3f;
    float bodyTiltGain = 10;
    float bodyTiltAmount = 3;
    float bodyTiltLerpSpeed = 6;
    float bodyTiltDamping = 3;
    float bodyPitchGain = 10;
    float bodyPitchAmount = 2;
    float bodyPitchLerpSpeed = 6;
    float bodyPitchDamping = 3;
};
BOOST_DESCRIBE_STRUCT(RaceCarMotion, (),
                      (maxSpeed, accelerationSpeed, breakSpeed, maxSpeedLerpSpeed, displayedSpeed, sideMovementSpeed,
                       sideMovementSpeedLimit, sideMovementSpeedLimitOnCrash, sideMovementLerpSpeed,
                       sideMovementPerformanceMultiplier, sideMovementOvershootAmount, sideMovementOvershootDamping,
                       gravityGainRatio, jumpGainRatio, minimumTimeToAirborne, bodyJumpOffset, bodyJumpLerpSpeed,
                       bodyLandOffsetTime, landSpinGain, landForcedSpinTime, landMaxImpactPowerTime,
                       maxVerticalPosition, landImpactPowerCurve, spinAmount, spinGain, spinLerpSpeed, spinDamping,
                       spinSplineAmount, spinSplineAmountOnCrash, wheelsMaxTiltAmount, wheelsTurnToTilt,
                       wheelsForwardSpinSpeed, bodyTiltGain, bodyTiltAmount, bodyTiltLerpSpeed, bodyTiltDamping,
                       bodyPitchGain, bodyPitchAmount, bodyPitchLerpSpeed, bodyPitchDamping))

/// How a race car drives, jumps and sways, and what the player's parts add to every car of a race.
struct RaceCarConfig : ConfigAsset, RaceCarMotion {
    // Knocks

    float obstaclePushForceAtMaxSpeed = 0;
    /// The share of a slowdown that is cancelled.
    float slowdownReduction = 0;

    // Paints: any for an opponent, the player's by body level, and the garage's.

    std::vector<MaterialPtr> carBodyMaterialsEnemy;
    std::vector<MaterialPtr> carBodyMaterialsPlayer;
    std::vector<MaterialPtr> carBodyMaterialsCustom;

    // The ray that finds the road under the car.

    float verticalRaycastDistance = 3;
    float verticalRaycastLength = 6;
    float rotationInterpolationRaycast = 10;
    /// One bit for each layer.
    int raycastLayer = 0;

    // Bonuses by part level, from 1.

    std::vector<float> engineLevelDisplayedSpeedChange;
    std::vector<float> engineLevelMaxSpeedChange;
    std::vector<float> engineLevelAccelerationChange;
    std::vector<float> tireLevelSideMovementSpeedChange;
    std::vector<float> tireLevelSideMovementLimitChange;
    std::vector<float> bodyLevelSlowdownReductionChange;

protected:
    void OnLoaded() override;
};
BOOST_DESCRIBE_STRUCT(RaceCarConfig, (RaceCarMotion),
                      (obstaclePushForceAtMaxSpeed, slowdownReduction, carBodyMaterialsEnemy, carBodyMaterialsPlayer,
                       carBodyMaterialsCustom, verticalRaycastDistance, verticalRaycastLength,
                       rotationInterpolationRaycast, raycastLayer, engineLevelDisplayedSpeedChange,
                       engineLevelMaxSpeedChange, engineLevelAccelerationChange, tireLevelSideMovementSpeedChange,
                       tireLevelSideMovementLimitChange, bodyLevelSlowdownReductionChange))

}  // namespace race
