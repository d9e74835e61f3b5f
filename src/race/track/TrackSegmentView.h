#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "race/Prelude.h"

namespace race {

/// One piece of road. Its template starts at the root and heads along +z.
class TrackSegmentView : public Component {
public:
    /// The road's surface, and so the race spline, lies this far above a segment's own spline.
    static constexpr float kSurfaceHeight = 0.5f;

    Ref<SceneObject> rootTransformCached;
    Ref<SceneObject> endPoint;
    Ref<SceneObject> startPoint;
    Ref<MeshRenderer> roadRenderer;
    Ref<Spline> spline;
    bool isFlippedHorizontally = false;
    bool endTilted = false;
    /// The road is banked where this piece begins.
    bool segmentTilted = false;
    float segmentTiltSign = 0;

    Ref<MeshRenderer> GetRoadRenderer();
    /// Lays the road and its collider along the spline as it is now.
    void RebuildMeshes();
};

}  // namespace race
