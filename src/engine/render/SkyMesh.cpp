/*
 * Collects the figures into one triangle list, in the order in which they are added. Each figure
 * gets its own vertices from `AddVertices`, and its indices count from the first of them.
 */
#include "engine/render/SkyMesh.h"

namespace engine {

void SkyMesh::AddFan(const std::vector<Point>& points) {
    const std::uint32_t first = AddVertices(points);
    // Five points from index 10 on give (10, 11, 12), (10, 12, 13) and (10, 13, 14). Fewer than
    // three points give no triangle.
    for (std::uint32_t i = 2; i < points.size(); ++i)
        _mesh.indices.insert(_mesh.indices.end(), {first, first + i - 1, first + i});
}

void SkyMesh::AddDisc(Point center, float radius, float rimStrength, int sides) {
    // Degrees of yaw get narrower towards the zenith.
    const Vec2 reach{radius / std::cos(center.angles.y * kDegToRad), radius};
    std::vector<Point> points{center};
    // The first rim point comes again at the end to close the disc: 20 sides take 21 rim points.
    for (int i = 0; i <= sides; ++i) {
        const float turn = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back({center.angles + Vec2(std::cos(turn), std::sin(turn)) * reach, center.color, rimStrength});
    }
    AddFan(points);
}

void SkyMesh::AddBand(const std::vector<Point>& lower, const std::vector<Point>& upper) {
    const std::uint32_t low = AddVertices(lower);
    const std::uint32_t high = AddVertices(upper);
    // The count comes from `lower`, so a shorter `upper` would give indices beyond its vertices.
    for (std::uint32_t i = 1; i < lower.size(); ++i)
        _mesh.indices.insert(_mesh.indices.end(),
                             {low + i - 1, high + i - 1, high + i, low + i - 1, high + i, low + i});
}

std::uint32_t SkyMesh::AddVertices(const std::vector<Point>& points) {
    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    for (const Point& point : points) {
        const Vec3 direction = Euler(-point.angles.y, point.angles.x, 0) * kForward;
        _mesh.vertices.push_back({.position = direction, .color = point.color, .tint = point.strength});
    }
    return first;
}

}  // namespace engine
