/*
 * Joins loose road pieces into one continuous road and gathers the race spline from it.
 * ConnectSegments goes through the pieces in order: it measures a piece as its template made it,
 * turns it to meet the end point before it, bends and banks its spline, and then sets its end
 * point, which is the joint for the next piece. A piece can therefore be placed only once its
 * predecessor is finished. GetSplinePositions and CalculateTrackBounds read the pieces where they
 * then stand.
 */
#include "race/track/TrackUtility.h"

namespace race::TrackUtility {
namespace {

// Measured from the segment's spline. The road surface lies 0.5 above that, so an item clears it
// by 0.1.
constexpr float kItemLift = 0.6f;

/// What a segment looks like before it is joined to another.
struct LoosePiece {
    std::vector<Vec3> points;
    float length = 0;
    Vec3 exitDirection;
};

float WholeDegrees(float degrees) {
    return static_cast<float>(RoundToInt(degrees));
}

const TrackSegmentConfig& ConfigOf(const TrackSegmentView& segment,
                                   const std::vector<std::shared_ptr<TrackSegmentConfig>>& configs) {
    // Matches by name, so a segment's object has to keep the name of its template.
    for (const auto& config : configs)
        if (config->segmentTemplate.Name() == segment.Object().Name()) return *config;
    throw Error("No segment configuration has the template \"{}\"", segment.Object().Name());
}

// A flipped segment is rolled onto its back, so turning its heights over as well mirrors it from left to right.
LoosePiece ReadLoosePiece(const TrackSegmentView& segment) {
    LoosePiece piece{.length = segment.spline->Length(), .exitDirection = segment.endPoint->Forward()};
    for (const SplinePoint& point : segment.spline->Points())
        piece.points.push_back(point.position * Vec3(1, segment.isFlippedHorizontally ? -1 : 1, 1));
    return piece;
}

/// Swings `root` about `pivot`, as the pivot's rotation goes from one to the other.
void Swing(SceneObject& rotator, SceneObject& root, Vec3 pivot, Quat from, Quat to) {
    const Ref<SceneObject> parent = root.Parent();
    // The rotator must stand at the pivot in `from` before it becomes the parent; the root then
    // receives only the turn from `from` to `to`. Its own parent is put back last.
    rotator.SetPosition(pivot);
    rotator.SetRotation(from);
    root.SetParent(rotator);
    rotator.SetRotation(to);
    root.SetParent(parent);
}

void Align(SceneObject& rotator, TrackSegmentView& segment, const SceneObject& joint) {
    SceneObject& root = *segment.rootTransformCached;
    const SceneObject& start = *segment.startPoint;
    const Quat halfRoll = AngleAxis(180, kForward);

    Swing(rotator, root, start.Position(), start.Rotation(), joint.Rotation());
    // After the first swing the piece shares the joint's rotation. If that is upside down, half a
    // roll about the forward axis rights it without changing its heading.
    if (joint.Up().y < 0) Swing(rotator, root, joint.Position(), joint.Rotation(), joint.Rotation() * halfRoll);
    if (segment.isFlippedHorizontally)
        Swing(rotator, root, root.Position(), start.Rotation(), start.Rotation() * halfRoll);
    // The swings turn about different pivots and may shift the root, so its place is set last.
    root.SetPosition(joint.Position());
}

/// Rise over length of a spline's last span.
float ExitSlope(const Spline& spline) {
    const int last = spline.PointCount() - 1;
    // The span's share of the whole length: for a length of 20 with the last point but one at
    // 0.75, it is 5, and a rise of 1 gives a slope of 0.2.
    const auto length = static_cast<float>(spline.Length() * (1 - spline.PointPercent(last - 1)));
    return length > 0 ? (spline.Point(last).position.y - spline.Point(last - 1).position.y) / length : 0;
}

/// Carries the banking on from `previous`, and returns the normal that `segment` is to end with.
Vec3 Bank(TrackSegmentView& segment, const TrackSegmentView& previous, Vec3 exitDirection, float tiltingAmount) {
    // `endTilted` works as a toggle: a piece ends banked when exactly one of `segmentTilted` and
    // `endTilted` is set. The same test on the previous piece tells how this one begins.
    segment.segmentTilted = previous.segmentTilted != previous.endTilted;
    const float ownSign = segment.isFlippedHorizontally ? 1 : -1;
    // A bank already under way keeps its sign, so that it leans the same way across pieces; only a
    // piece that begins level picks its own.
    segment.segmentTiltSign = segment.segmentTilted ? previous.segmentTiltSign : ownSign;
    if (segment.segmentTilted == segment.endTilted) return kUp;

    const float tilt = segment.segmentTiltSign * tiltingAmount;
    // The normal leans along the world axis that lies across the exit. With a sign of -1 and an
    // amount of 0.3, an exit along z gives (-0.3, 1, 0). Bend normalizes it.
    return std::abs(exitDirection.x) > std::abs(exitDirection.z) ? Vec3(0, 1, tilt) : Vec3(tilt, 1, 0);
}

/// Lifts the piece's own heights onto the slope that leads in to it, and twists it towards `endNormal`.
void Bend(TrackSegmentView& segment, const LoosePiece& piece, const SceneObject& joint, float slope, Vec3 endNormal) {
    const int last = Count(piece.points) - 1;
    segment.spline->SetPoint(0, {segment.spline->Point(0).position, Normalized(joint.Up())});
    for (int k = 1; k <= last; ++k) {
        const float along = static_cast<float>(k) / static_cast<float>(last);
        // Only x and z are kept from the root's transform; the height is worked out anew from the
        // joint.
        Vec3 position = segment.rootTransformCached->TransformPoint(piece.points[k]);
        // The slope adds up evenly along the piece: with a length of 20 and a slope of 0.2, the
        // middle point of five is lifted by 2 and the last by 4.
        position.y = joint.Position().y + piece.points[k].y + piece.length * slope * along;
        segment.spline->SetPoint(k, {position, Normalized(Lerp(joint.Up(), endNormal, along))});
    }
}

/// Makes a curve's last span head exactly `angle` away from its first, whatever banking did to it.
void AimExit(TrackSegmentView& segment, float angle) {
    const float entryYaw = WholeDegrees(EulerAngles(segment.rootTransformCached->Rotation()).y);
    const float yaw = (entryYaw + (segment.isFlippedHorizontally ? -angle : angle)) * kDegToRad;

    Spline& spline = *segment.spline;
    const int beforeLast = spline.PointCount() - 2;
    const Vec3 end = spline.Point(beforeLast + 1).position;
    const Vec3 before = spline.Point(beforeLast).position;
    const float span = glm::distance(end, before);
    // Moves the point before the end and leaves the end where it is. Entering at 90 and turning by
    // 90 gives a yaw of 180, so for an end at x 20, z 30 and a span of 4 the point goes to x 20, z
    // 34.
    spline.SetPointPosition(beforeLast, {end.x - span * std::sin(yaw), before.y, end.z - span * std::cos(yaw)});
}

void PlaceEndPoint(TrackSegmentView& segment) {
    const SplineSample end = segment.spline->Evaluate(1);
    const Vec3 angles = EulerAngles(end.Rotation());
    segment.endPoint->SetPosition(end.position);
    // The next piece takes its rotation from here, so whole degrees keep small errors from
    // building up along the track.
    segment.endPoint->SetRotation(Euler(WholeDegrees(angles.x), WholeDegrees(angles.y), WholeDegrees(angles.z)));
}

}  // namespace

void PositionItemOnSegmentSpline(const Spline& spline, float normalizedDistance, SceneObject& item, float sidePosition,
                                 float additionalRotation, float radius) {
    const SplineSample sample = spline.Evaluate(normalizedDistance);
    item.SetRotation(sample.Rotation() * AngleAxis(additionalRotation, kUp));
    item.SetPosition(sample.Offset({sidePosition * radius, kItemLift, 0}));
}

TrackBounds CalculateTrackBounds(const TrackSegments& segmentViews) {
    // Needs at least one segment: with none, min stays above max.
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (const Ref<TrackSegmentView>& segment : segmentViews) {
        min = glm::min(min, segment->rootTransformCached->Position());
        max = glm::max(max, segment->rootTransformCached->Position());
    }
    return {min, max, min + (max - min) / 2.0f, max - min};
}

void ConnectSegments(SceneObject& rotator, const TrackSegments& segments,
                     const std::vector<std::shared_ptr<TrackSegmentConfig>>& configs, float tiltingAmount) {
    for (int i = 0; i + 1 < Count(segments); ++i) {
        const TrackSegmentView& previous = *segments[i];
        TrackSegmentView& segment = *segments[i + 1];
        const TrackSegmentConfig& config = ConfigOf(segment, configs);
        // Must come before Align, since Bend puts these points through the root's transform once
        // the piece has moved.
        const LoosePiece piece = ReadLoosePiece(segment);
        if (i == 0) previous.rootTransformCached->SetPosition({});

        Align(rotator, segment, *previous.endPoint);
        const Vec3 exitDirection = segment.rootTransformCached->Rotation() * piece.exitDirection;
        const Vec3 endNormal = Bank(segment, previous, exitDirection, tiltingAmount);
        Bend(segment, piece, *previous.endPoint, ExitSlope(*previous.spline), endNormal);
        if (config.angle > 0) AimExit(segment, config.angle);
        // Comes last because it samples the spline, whose final span AimExit may just have
        // changed.
        PlaceEndPoint(segment);
    }
}

std::vector<SplinePoint> GetSplinePositions(const TrackSegments& segments) {
    std::vector<SplinePoint> points;
    Vec3 joint;
    for (const Ref<TrackSegmentView>& segment : segments) {
        const Vec3 root = segment->rootTransformCached->Position();
        const Vec3 end = segment->endPoint->Position();
        const bool isFirst = segment == segments.front();
        // A piece whose end is nearer the joint than its root is driven backwards. A tie leaves it
        // as it is.
        const bool isReversed = !isFirst && glm::distance(end, joint) < glm::distance(root, joint);
        joint = isReversed ? root : end;

        std::vector<SplinePoint> own = segment->spline->Points();
        if (isReversed) std::ranges::reverse(own);
        // Later pieces skip their first point, which repeats the last one before it: two pieces of
        // 4 points give 7.
        for (std::size_t k = isFirst ? 0 : 1; k < own.size(); ++k) {
            own[k].position.y += TrackSegmentView::kSurfaceHeight;
            own[k].normal.y = std::abs(own[k].normal.y);
            points.push_back(own[k]);
        }
    }
    return points;
}

}  // namespace race::TrackUtility
