#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineMesh.h"
#include "race/Prelude.h"

namespace race {

struct TrackSplineDecorConfig;

/// Something that follows a segment from end to end: a verge, a barrier, a row of trees.
class TrackSplineDecorView : public Component {
public:
    std::string id;
    Ref<SplineMesh> splineMesh;
    Ref<MeshRenderer> _meshRenderer;
    /// The slot that takes the theme's material; -1 for none.
    int _customMaterialSlotIndex = -1;

    void OverrideMaterial(MaterialPtr material);

    /// Builds the mesh along a segment's spline, `sidePosition` times `sideScale` to its right.
    void Follow(Spline& spline, bool isSegmentFlipped, const TrackSplineDecorConfig& config, float sidePosition,
                float sideScale);
};

}  // namespace race
