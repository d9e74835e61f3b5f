#pragma once

#include "engine/spline/SplineProjector.h"
#include "legacy/Prelude.h"

namespace legacy {

/// Turns its object to lie along the track where a motor is, so that a car steers across the road in a bend too.
class SplineHeading : public Component {
public:
    explicit SplineHeading(Ref<SplineProjector> projector) : _projector(projector) {}

private:
    void OnStart() override { Turn(); }
    void OnFixedUpdate() override { Turn(); }
    void Turn() { Object().SetRotation(_projector->Result().Rotation()); }

    Ref<SplineProjector> _projector;
};

}  // namespace legacy
