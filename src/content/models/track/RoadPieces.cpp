#include "content/models/track/RoadPieces.h"

#include "engine/math/Curve.h"

namespace content {
namespace {

using Points = std::vector<SplinePoint>;

/// Three city blocks.
constexpr float kLength = 180;
constexpr float kSpacing = 10;
constexpr int kSpans = 18;

Points Straight(float length) {
    Points points;
    for (float z = 0; z <= length; z += 2 * kSpacing) points.push_back({{0, 0, z}});
    return points;
}

/// Its second point is far enough along for the track's run-out to slide it back.
Points HomeStraight() {
    return {{{0, 0, 0}}, {{0, 0, 200}}, {{0, 0, 250}}, {{0, 0, 300}}};
}

/// `heading` gives the yaw of each span and `height` that of each point, both by the distance from the start.
Points Trace(const Curve& heading, const Curve& height = {}) {
    Points points(1);
    for (int span = 0; span < kSpans; ++span) {
        const float start = static_cast<float>(span) * kSpacing;
        Vec3 next = points.back().position + Euler(0, heading.Evaluate(start + kSpacing / 2), 0) * kForward * kSpacing;
        next.y = height.Evaluate(start + kSpacing);
        points.push_back({next});
    }
    return points;
}

/// Eases into an even turn and out of it again.
Curve Turning(float angle) {
    return {{0, 0}, {15, 0}, {35, 0.08f * angle}, {155, 0.92f * angle}, {175, angle}, {kLength, angle}};
}

Curve Climbing(float height) {
    return {{0, 0}, {2 * kSpacing, 0}, {kLength - kSpacing, height}, {kLength, height}};
}

}  // namespace

const std::vector<RoadPiece>& RoadPieces() {
    static const std::vector<RoadPiece> pieces = {
        {"Straight", Straight(kLength)},
        {"Short", Straight(kLength / 3)},
        {"Finish", HomeStraight()},
        {"Gentle", Trace(Turning(30))},
        {"Curve", Trace(Turning(45))},
        {"Bend", Trace(Turning(60))},
        {"Sharp", Trace(Turning(90))},
        {"Chicane", Trace({{0, 0}, {5, 0}, {90, 24}, {175, 0}, {180, 0}})},
        {"Rise", Trace({}, Climbing(9))},
        {"Climb", Trace(Turning(45), Climbing(9))},
        {"Plunge", Trace(Turning(45), Climbing(-9))},
        {"Hump", Trace({}, {{0, 0}, {20, 0}, {95, 3}, {170, 0}, {180, 0}})},
        {"Jump",
         Trace({}, {{0, 0}, {20, 0}, {40, 1.6f}, {60, 5.4f}, {72, 6.6f}, {84, 5.4f}, {130, 1}, {170, 0}, {180, 0}})},
    };
    return pieces;
}

}  // namespace content
