/*
 * Turns control points into a table of frames evenly spaced by length, so that a percent leads
 * straight to its place in the table. The constructor traces a cubic through each span, adds up
 * the distances between the traced frames, notes each point's share of the total and resamples.
 * `Evaluate` blends two neighbouring frames and rebuilds right angles from them, and `Project`
 * searches the table and ends in `Evaluate`. Blending relies on there being at least two frames,
 * even for a path without length.
 */
#include "engine/spline/SplinePath.h"

#include "engine/platform/Error.h"

namespace engine {
namespace {

/// World units between stored frames; a short path still gets `kLeastSteps`.
constexpr float kFrameSpacing = 1.5f;
constexpr int kLeastSteps = 32;
constexpr int kLeastStepsPerSpan = 8;

/// The direction at each point: that of the circle through it and its two neighbours.
std::vector<Vec3> Directions(const std::vector<SplinePoint>& points, bool isClosed) {
    const int count = Count(points);
    // A closed path wraps, so the first point's neighbour is the last. On an open one an end is
    // its own neighbour, which makes `in` or `out` zero there.
    const auto at = [&](int i) { return AtOrNearest(points, isClosed ? (i + count) % count : i).position; };

    std::vector<Vec3> directions;
    for (int i = 0; i < count; ++i) {
        const Vec3 in = at(i) - at(i - 1);
        const Vec3 out = at(i + 1) - at(i);
        // Each side is weighted by the other's length, so the nearer neighbour counts for more:
        // `in` (1, 0, 0) and `out` (0, 0, 3) give (3, 0, 1).
        const Vec3 blend = Normalized(in) * glm::length(out) + Normalized(out) * glm::length(in);
        // At an open end `blend` is zero, and the sum is just the line to the one neighbour.
        directions.push_back(Normalized(blend != Vec3() ? blend : in + out));
    }
    return directions;
}

}  // namespace

SplinePath::SplinePath(const std::vector<SplinePoint>& points, bool isClosed) : _isClosed(isClosed) {
    if (points.empty()) return;

    std::vector<std::size_t> frameOfPoint;
    const std::vector<Frame> traced = Trace(points, isClosed, frameOfPoint);
    std::vector<double> distances{0};
    for (std::size_t i = 1; i < traced.size(); ++i)
        distances.push_back(distances.back() + glm::distance(traced[i - 1].position, traced[i].position));

    _length = static_cast<float>(distances.back());
    for (const std::size_t frame : frameOfPoint)
        _pointPercents.push_back(_length > 0 ? distances[frame] / distances.back() : 0);
    // `Resample` needs a positive length, or its search would run off the end of `distances`. A
    // path without length gets two equal frames instead.
    if (_length > 0) {
        Resample(traced, distances);
    } else {
        _frames.assign(2, {points[0].position, kForward, points[0].normal});
    }
}

std::vector<SplinePath::Frame> SplinePath::Trace(const std::vector<SplinePoint>& points, bool isClosed,
                                                 std::vector<std::size_t>& frameOfPoint) {
    const std::vector<Vec3> directions = Directions(points, isClosed);
    std::vector<Frame> frames{{points[0].position, directions[0], points[0].normal}};
    frameOfPoint = {0};

    // Three points make two spans when open and three when closed, the last one leading back to
    // point 0.
    for (std::size_t from = 0; from + (isClosed ? 0 : 1) < points.size(); ++from) {
        const std::size_t to = (from + 1) % points.size();
        const Vec3 chord = points[to].position - points[from].position;
        const float length = glm::length(chord);
        // The cubic that leaves `from` and reaches `to` in their directions.
        const Vec3 linear = directions[from] * length;
        // With these factors the curve's slope is `linear` at t = 0 and `directions[to] * length`
        // at t = 1, where the three add up to `chord`. If both directions follow the chord,
        // `cubic` and `square` vanish and the span is straight.
        const Vec3 cubic = linear + directions[to] * length - 2.0f * chord;
        const Vec3 square = chord - linear - cubic;

        // A chord of 30 gets 20 steps, and one of 3 gets the least, 8. Repeated points get none,
        // so the second shares the first's frame.
        const int steps = length > 0 ? std::max(kLeastStepsPerSpan, FloorToInt(length / kFrameSpacing)) : 0;
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            frames.push_back({points[from].position + ((cubic * t + square) * t + linear) * t,
                              Normalized((cubic * (3 * t) + square * 2.0f) * t + linear),
                              Lerp(points[from].normal, points[to].normal, t)});
        }
        // Point 0 already has frame 0; recording the closing span's end would give it a second
        // percent.
        if (to != 0) frameOfPoint.push_back(frames.size() - 1);
    }
    return frames;
}

SplinePath::Frame SplinePath::Blend(const Frame& from, const Frame& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.forward, to.forward, t), Lerp(from.normal, to.normal, t)};
}

void SplinePath::Resample(const std::vector<Frame>& traced, const std::vector<double>& distances) {
    // A length of 90 gives 60 steps, while one of 30 would give 20 and is raised to 32.
    const int steps = std::max(kLeastSteps, FloorToInt(_length / kFrameSpacing));
    _frames.clear();
    std::size_t next = 1;
    for (int step = 0; step < steps; ++step) {
        // Stays below the total, so the search below stops in time. Its `<=` also passes frames at
        // equal distance, which keeps the divisor above zero. `next` only moves on, so the traced
        // frames are walked once.
        const double distance = distances.back() * step / steps;
        while (distances[next] <= distance) ++next;
        const double t = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
        _frames.push_back(Blend(traced[next - 1], traced[next], static_cast<float>(t)));
    }
    // Copied rather than blended, so the path ends exactly on its last traced frame.
    _frames.push_back(traced.back());
}

double SplinePath::PointPercent(int index) const {
    return At(_pointPercents, index);
}

SplineSample SplinePath::Evaluate(double percent) const {
    if (!std::isfinite(percent)) throw Error("A spline was sampled at {}", percent);
    // 1.25 becomes 0.25 on a closed path and 1 on an open one; a closed path also turns 1 into 0.
    percent = _isClosed ? percent - std::floor(percent) : std::clamp(percent, 0.0, 1.0);

    const double place = percent * static_cast<double>(_frames.size() - 1);
    // At percent 1 with 33 frames, `place` is 32; the limit of 31 keeps `before + 1` inside the
    // table, and the blend is then 1.
    const std::size_t before = std::min(static_cast<std::size_t>(place), _frames.size() - 2);
    const Frame frame =
        Blend(_frames[before], _frames[before + 1], static_cast<float>(place - static_cast<double>(before)));

    const Vec3 forward = Normalized(frame.forward);
    Vec3 right = Normalized(glm::cross(frame.normal, forward));
    // A normal along the heading gives no sideways direction, so one is taken from the heading
    // alone.
    if (right == Vec3()) right = LookRotation(forward) * kRight;
    return {frame.position, forward, glm::cross(forward, right), right, percent};
}

SplineSample SplinePath::Project(Vec3 point) const {
    double nearest = 0;
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i + 1 < Count(_frames); ++i) {
        const Vec3 toPoint = point - _frames[i].position;
        const Vec3 step = _frames[i + 1].position - _frames[i].position;
        const float stepSquared = glm::dot(step, step);
        const float t = stepSquared > 0 ? Clamp01(glm::dot(toPoint, step) / stepSquared) : 0;
        const Vec3 miss = toPoint - step * t;
        // Squared distances suffice for comparing, and on a tie the earlier place wins.
        if (const float distance = glm::dot(miss, miss); distance < least) {
            least = distance;
            nearest = i + double{t};
        }
    }
    // Even spacing makes the frame number a percent: halfway from frame 7 to 8 of 33 is 7.5 / 32,
    // about 0.234.
    return Evaluate(nearest / (Count(_frames) - 1));
}

}  // namespace engine
