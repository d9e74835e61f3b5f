#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>
#include "engine/config/ConfigAsset.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "race/Prelude.h"

namespace race {

/// One named framing of the followed car.
struct RaceCameraBehaviourConfig : ConfigAsset {
    std::string id;
    /// The point that the camera looks at, from the car.
    Vec3 positionOffset;
    Vec3 angleOffset;
    /// How far back from that point the camera is.
    float distanceOffset = 0;
    float fieldOfView = 60;
    /// Near and far.
    Vec2 clippingPlanes{0.3f, 1000};

    float positionLerpSpeed = 0;
    float angleLerpSpeed = 0;
    float distanceLerpSpeed = 0;
    float fieldOfViewLerpSpeed = 0;
    float clippingPlanesLerpSpeed = 0;

    /// Falls back as the car gains speed, and closes in as it brakes.
    bool useDynamicDistance = false;
    float dynamicDistanceMagnitude = 0;
    float dynamicDistanceDeltaLimit = 0;

    /// Turns towards the road that lies this far ahead.
    bool useDynamicAngle = false;
    float dynamicAngleSplineOffset = 0;
    float dynamicAngleMagnitude = 0;

    /// Hangs back towards the road's middle when the car leaves it.
    bool useSideMovement = false;
    float sideMovementDeadZone = 0;
    float sideMovementMultiplier = 0;
};
BOOST_DESCRIBE_STRUCT(RaceCameraBehaviourConfig, (),
                      (id, positionOffset, angleOffset, distanceOffset, fieldOfView, clippingPlanes, positionLerpSpeed,
                       angleLerpSpeed, distanceLerpSpeed, fieldOfViewLerpSpeed, clippingPlanesLerpSpeed,
                       useDynamicDistance, dynamicDistanceMagnitude, dynamicDistanceDeltaLimit, useDynamicAngle,
                       dynamicAngleSplineOffset, dynamicAngleMagnitude, useSideMovement, sideMovementDeadZone,
                       sideMovementMultiplier))

/// A blend from one behaviour to another.
struct RaceCameraBehaviourTransition {
    /// Empty for any.
    std::string from;
    std::string to;
    Curve switchCurve;
    float switchDuration = 0;
};
BOOST_DESCRIBE_STRUCT(RaceCameraBehaviourTransition, (), (from, to, switchCurve, switchDuration))

/// The race camera's behaviours and the blends between them.
struct RaceCameraConfig : ConfigAsset {
    std::vector<std::shared_ptr<RaceCameraBehaviourConfig>> behavioursConfig;
    std::vector<RaceCameraBehaviourTransition> transitions;

    // The camera reads none of these: each shake brings its own strength and length.
    float shakeAmount = 0;
    float shakeDuration = 0;
    float shakeAmountDecreaseFactor = 0;
    float airborneThreshold = 0;

    void Initialize();
    /// The first that fits; one with no `to` when none does.
    RaceCameraBehaviourTransition GetTransition(const std::string& from, const std::string& to, bool fromAny) const;
    /// Throws for an unknown id.
    const RaceCameraBehaviourConfig& GetBehaviourConfigById(const std::string& id) const;

private:
    std::map<std::string, std::shared_ptr<RaceCameraBehaviourConfig>> _behaviourConfigById;
};
BOOST_DESCRIBE_STRUCT(RaceCameraConfig, (),
                      (behavioursConfig, transitions, shakeAmount, shakeDuration, shakeAmountDecreaseFactor,
                       airborneThreshold))

}  // namespace race
