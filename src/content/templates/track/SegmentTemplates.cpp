/*
 * Registers an empty track and a template for each road piece. A segment is built around a single
 * Spline, which must exist before anything is swept along it. Road and Ground sweep separate
 * channels, one to be seen and one to be hit, and share one offset so that the visible surface and
 * the collider line up.
 */
#include "content/models/track/RoadPieces.h"
#include "content/models/track/RoadSurface.h"
#include "content/templates/track/TrackResources.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "engine/spline/SplineMesh.h"
#include "race/track/TrackSegmentView.h"
#include "race/track/TrackView.h"

namespace content {
namespace {

using race::TrackSegmentView;

SceneObject& AddSwept(SceneObject& root, std::string name, Spline& spline, SplineMeshChannel channel) {
    SceneObject& object = root.AddChild(std::move(name));
    const Ref<SplineMesh> mesh = object.Add<SplineMesh>();
    mesh->spline = spline;
    mesh->channels = {std::move(channel)};
    mesh->offset = kUp * TrackSegmentView::kSurfaceHeight;
    return object;
}

Ref<TrackSegmentView> BuildSegment(SceneObject& root, const RoadPiece& piece) {
    const Ref<TrackSegmentView> segment = root.Add<TrackSegmentView>();
    Spline& spline = *root.Add<Spline>(piece.points);
    segment->rootTransformCached = root;
    segment->spline = spline;
    segment->startPoint = root.AddChild("Start");
    segment->endPoint = root.AddChild("End", piece.points.back().position);
    // End takes the spline's final position and heading, so that another piece can be joined
    // there. Start stays at the root's origin without a turn.
    segment->endPoint->SetLocalRotation(spline.Evaluate(1).Rotation());

    // A single point off y = 0 makes the whole piece hilly.
    const bool isHilly = std::ranges::any_of(piece.points, [](const SplinePoint& p) { return p.position.y != 0; });
    segment->roadRenderer = AddSwept(root, "Road", spline, RoadSurface(spline.Length(), isHilly)).Add<MeshRenderer>();

    SceneObject& ground = AddSwept(root, "Ground", spline, RoadCollision(spline.Length()));
    // The road layer lets physics queries that look only for road find this collider. The object
    // has no renderer, so it stays unseen.
    ground.layer = race::kRoadLayer;
    ground.Add<MeshCollider>();
    return segment;
}

Ref<race::TrackView> BuildTrack(SceneObject& root) {
    const Ref<race::TrackView> track = root.Add<race::TrackView>();
    // The track's spline starts without points.
    track->spline = root.Add<Spline>();
    return track;
}

}  // namespace

void DefineSegmentTemplates() {
    Resources<Template<race::TrackView>>::Define({"Track", BuildTrack});
    for (const RoadPiece& piece : RoadPieces())
        Resources<Template<TrackSegmentView>>::Define(
            {piece.name, [&piece](SceneObject& root) { return BuildSegment(root, piece); }});
}

}  // namespace content
