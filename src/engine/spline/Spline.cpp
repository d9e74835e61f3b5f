/*
 * Keeps the points in the object's local space and converts them on the way in and out. The path
 * in world space is built on demand and kept until a setter drops it or the object's transform
 * version changes.
 */
#include "engine/spline/Spline.h"

#include "engine/scene/SceneObject.h"

namespace engine {

int Spline::PointCount() const {
    return Count(_localPoints);
}

SplinePoint Spline::Point(int index) const {
    const SplinePoint& local = At(_localPoints, index);
    // The normal is a direction, so it takes the rotation but neither the translation nor the
    // scale.
    return {Object().TransformPoint(local.position), Object().Rotation() * local.normal};
}

std::vector<SplinePoint> Spline::Points() const {
    std::vector<SplinePoint> points;
    for (int i = 0; i < PointCount(); ++i) points.push_back(Point(i));
    return points;
}

void Spline::SetPoint(int index, SplinePoint point) {
    At(_localPoints, index) = ToLocal(point);
    _path.reset();
}

void Spline::SetPoints(const std::vector<SplinePoint>& points) {
    _localPoints.clear();
    for (const SplinePoint& point : points) _localPoints.push_back(ToLocal(point));
    _path.reset();
}

void Spline::SetClosed(bool isClosed) {
    _isClosed = isClosed;
    _path.reset();
}

// Don't hold the reference across a change: a setter or a later rebuild destroys the path it
// refers to.
const SplinePath& Spline::WorldPath() const {
    if (const std::uint32_t version = Object().TransformVersion(); !_path || version != _transformVersion) {
        _path.emplace(Points(), _isClosed);
        _transformVersion = version;
    }
    return *_path;
}

SplinePoint Spline::ToLocal(SplinePoint point) const {
    // The conjugate of a unit quaternion is its inverse, so this undoes the turn in `Point`.
    return {Object().InverseTransformPoint(point.position), glm::conjugate(Object().Rotation()) * point.normal};
}

}  // namespace engine
