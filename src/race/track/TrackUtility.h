#pragma once

#include "race/track/TracksConfig.h"

namespace race {

using TrackSegments = std::vector<Ref<TrackSegmentView>>;

/// The box round the points at which segments begin.
struct TrackBounds {
    Vec3 min;
    Vec3 max;
    Vec3 center;
    Vec3 size;
};

/// The geometry of joining road pieces and of placing things on them.
namespace TrackUtility {

/// Puts `item` just above the road, `sidePosition` times `radius` to the right, and turns it about its own up axis.
void PositionItemOnSegmentSpline(const Spline& spline, float normalizedDistance, SceneObject& item, float sidePosition,
                                 float additionalRotation, float radius);

TrackBounds CalculateTrackBounds(const TrackSegments& segmentViews);

/// Moves, mirrors and banks each segment so that it carries on from the one before. The segments must still stand as
/// their templates made them. `rotator` serves as a pivot.
void ConnectSegments(SceneObject& rotator, const TrackSegments& segments,
                     const std::vector<std::shared_ptr<TrackSegmentConfig>>& configs, float tiltingAmount);

/// The race spline's points, in driving order.
std::vector<SplinePoint> GetSplinePositions(const TrackSegments& segments);

}  // namespace TrackUtility
}  // namespace race
