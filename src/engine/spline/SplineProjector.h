#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/spline/Spline.h"

namespace engine {

/// Tells where on a spline its object is.
class SplineProjector final : public Component {
public:
    Ref<Spline> spline;

    /// The place nearest to the object as it stands now.
    const SplineSample& Result() const {
        const Vec3 position = Object().Position();
        if (position != _projectedFrom) {
            _result = spline->Project(position);
            _projectedFrom = position;
        }
        return _result;
    }

private:
    mutable std::optional<Vec3> _projectedFrom;
    mutable SplineSample _result;
};

}  // namespace engine
