/*
 * Looks up a road piece's renderer among its children once, keeping it for later calls, and
 * rebuilds the spline meshes there.
 */
#include "race/track/TrackSegmentView.h"

#include "engine/spline/SplineMesh.h"

namespace race {

Ref<MeshRenderer> TrackSegmentView::GetRoadRenderer() {
    if (!roadRenderer) roadRenderer = Object().GetInChildren<MeshRenderer>();
    return roadRenderer;
}

void TrackSegmentView::RebuildMeshes() {
    for (const Ref<SplineMesh>& mesh : Object().GetAllInChildren<SplineMesh>()) mesh->Rebuild();
}

}  // namespace race
