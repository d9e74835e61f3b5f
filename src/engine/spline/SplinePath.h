#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct SplinePoint {
    Vec3 position;
    Vec3 normal = kUp;
};

/// A place on a spline. The three directions are unit vectors at right angles.
struct SplineSample {
    Vec3 position;
    Vec3 forward = kForward;
    Vec3 up = kUp;
    Vec3 right = kRight;
    double percent = 0;

    Quat Rotation() const { return glm::quat_cast(glm::mat3(right, up, forward)); }
    /// The point that lies `offset` along right, up and forward from here.
    Vec3 Offset(Vec3 offset) const { return position + right * offset.x + up * offset.y + forward * offset.z; }
};

/// A smooth curve through points. A percent is the share, 0..1, of its length, so equal steps are equally long.
/// An open one leaves its first point and reaches its last along the straight line to their neighbours.
class SplinePath {
public:
    SplinePath() = default;
    /// A closed path runs on from its last point to its first, which is not to be repeated.
    explicit SplinePath(const std::vector<SplinePoint>& points, bool isClosed = false);

    bool IsClosed() const { return _isClosed; }
    float Length() const { return _length; }
    double PointPercent(int index) const;

    /// Beyond 0..1 a closed path wraps and an open one stays at its end.
    SplineSample Evaluate(double percent) const;
    /// The percent that lies `distance` further on. It goes past 1, so that a caller can count a lap.
    double Travel(double percent, float distance) const {
        return _length > 0 ? percent + distance / double{_length} : percent;
    }
    /// The nearest place to `point`.
    SplineSample Project(Vec3 point) const;

private:
    struct Frame {
        Vec3 position;
        Vec3 forward = kForward;
        Vec3 normal = kUp;
    };

    static std::vector<Frame> Trace(const std::vector<SplinePoint>& points, bool isClosed,
                                    std::vector<std::size_t>& frameOfPoint);
    static Frame Blend(const Frame& from, const Frame& to, float t);
    void Resample(const std::vector<Frame>& traced, const std::vector<double>& distances);

    /// Evenly spaced from the start to the end; at least two.
    std::vector<Frame> _frames{2};
    std::vector<double> _pointPercents;
    float _length = 0;
    bool _isClosed = false;
};

}  // namespace engine
