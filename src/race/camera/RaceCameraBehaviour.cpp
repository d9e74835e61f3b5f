/*
 * Starts from the configured framing and adds up to three optional adjustments, read afresh from
 * the car and the track at each call. Nothing is smoothed or stored here.
 */
#include "race/camera/RaceCameraBehaviour.h"

#include "engine/spline/Spline.h"
#include "race/camera/RaceCameraConfig.h"
#include "race/car/RaceCarController.h"

namespace race {

RaceCameraStateData RaceCameraBehaviour::Evaluate() const {
    const RaceCameraBehaviourConfig& config = *_config;
    RaceCameraStateData state{config.positionOffset, config.angleOffset, config.distanceOffset, config.fieldOfView};
    if (config.useDynamicDistance) {
        // `std::clamp` needs its lower bound first, so a negative limit is made positive.
        const float limit = std::abs(config.dynamicDistanceDeltaLimit);
        state.distance += config.dynamicDistanceMagnitude * std::clamp(_carToFollow->DeltaVelocity(), -limit, limit);
    }
    if (config.useDynamicAngle) state.angle.y += BendAhead() * config.dynamicAngleMagnitude;
    if (config.useSideMovement) {
        // Within the dead zone this is 0. At 3 across with a zone of 1 it is 2, and a multiplier
        // of 0.5 moves the camera by -1.
        const float beyondDeadZone = MoveTowards(_carToFollow->SidePositionCurrent(), 0, config.sideMovementDeadZone);
        state.position.x -= beyondDeadZone * config.sideMovementMultiplier;
    }
    return state;
}

float RaceCameraBehaviour::BendAhead() const {
    const double percent = _carToFollow->NormalizedSplinePosition();
    const SplineSample here = _trackSpline->Evaluate(percent);
    const SplineSample ahead = _trackSpline->Evaluate(_trackSpline->Travel(percent, _config->dynamicAngleSplineOffset));
    return glm::dot(here.right, Normalized(ahead.position - here.position));
}

}  // namespace race
