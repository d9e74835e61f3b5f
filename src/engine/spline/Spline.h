#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/spline/SplinePath.h"

namespace engine {

/// A `SplinePath` whose points move with its object. All but the constructor speaks in world space, and the path is
/// rebuilt when it is next needed after any change.
class Spline final : public Component {
public:
    explicit Spline(std::vector<SplinePoint> localPoints = {}, bool isClosed = false)
        : _localPoints(std::move(localPoints)), _isClosed(isClosed) {}

    int PointCount() const;
    SplinePoint Point(int index) const;
    std::vector<SplinePoint> Points() const;
    void SetPoint(int index, SplinePoint point);
    void SetPointPosition(int index, Vec3 position) { SetPoint(index, {position, Point(index).normal}); }
    void SetPoints(const std::vector<SplinePoint>& points);

    bool IsClosed() const { return _isClosed; }
    void SetClosed(bool isClosed);

    const SplinePath& WorldPath() const;

    float Length() const { return WorldPath().Length(); }
    double PointPercent(int index) const { return WorldPath().PointPercent(index); }
    SplineSample Evaluate(double percent) const { return WorldPath().Evaluate(percent); }
    double Travel(double percent, float distance) const { return WorldPath().Travel(percent, distance); }
    SplineSample Project(Vec3 point) const { return WorldPath().Project(point); }

private:
    SplinePoint ToLocal(SplinePoint point) const;

    std::vector<SplinePoint> _localPoints;
    bool _isClosed;
    mutable std::optional<SplinePath> _path;
    mutable std::uint32_t _transformVersion = 0;
};

}  // namespace engine
