#pragma once

#include "engine/scene/Component.h"
#include "engine/spline/MeshAlongSpline.h"

namespace engine {

class Spline;

/// Makes one mesh along a spline, for the `MeshRenderer` and the `MeshCollider` of its object, whichever it has.
class SplineMesh final : public Component {
public:
    Ref<Spline> spline;
    std::vector<SplineMeshChannel> channels;
    /// Of every channel: to the spline's right, up and forward.
    Vec3 offset;

    /// Nothing shows before the first call, and a change to the spline or the fields takes another.
    void Rebuild();
};

}  // namespace engine
