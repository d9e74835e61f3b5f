#pragma once

#include "content/models/cars/CarBuilder.h"

namespace content {

/// Builds a car that drives on the spot, and moves it. It eases towards `pose`, so an animation may cut into another.
class CarRig final : public Component {
public:
    struct Pose {
        float yaw = 0;      ///< degrees, to the right
        float lean = 0;     ///< degrees, of the body alone
        float wheelie = 0;  ///< degrees, about the rear axle
        float lift = 0;
        float squash = 0;  ///< the share of its height that it loses, and gains in width
        /// 1 on the move and 0 when parked: how much the wheels roll and the body bobs.
        float driving = 1;
    };

    Pose pose;

    const CarModel& Model() const { return _model; }
    /// Stands still from the first frame, with no easing.
    void Park() { pose = _shown = {.driving = 0}; }

private:
    void OnAdded() override;
    void OnLateUpdate() override;

    CarModel _model;
    Ref<SceneObject> _heading;
    Ref<SceneObject> _rearAxle;
    Pose _shown;
};

}  // namespace content
