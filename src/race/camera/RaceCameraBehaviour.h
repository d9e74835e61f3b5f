#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "race/Prelude.h"

namespace engine {
class Spline;
}

namespace race {

class RaceCarController;
struct RaceCameraBehaviourConfig;

/// A framing, relative to the followed car.
struct RaceCameraStateData {
    Vec3 position;
    /// Euler angles.
    Vec3 angle;
    float distance = 0;
    float fieldOfView = 0;
};

/// One way of framing a car, which gives a little with its speed, the road ahead and its place across the road.
class RaceCameraBehaviour {
public:
    RaceCameraBehaviour(std::shared_ptr<const RaceCameraBehaviourConfig> config, Ref<RaceCarController> carToFollow,
                        Ref<Spline> trackSpline)
        : _config(std::move(config)), _carToFollow(carToFollow), _trackSpline(trackSpline) {}

    RaceCameraStateData Evaluate() const;
    void UpdateCarToFollow(Ref<RaceCarController> car) { _carToFollow = car; }

private:
    /// -1..1: how far to the right the road ahead lies.
    float BendAhead() const;

    std::shared_ptr<const RaceCameraBehaviourConfig> _config;
    Ref<RaceCarController> _carToFollow;
    Ref<Spline> _trackSpline;
};

}  // namespace race
