#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Paints flat figures on the unit sphere, each over those before it.
class SkyMesh {
public:
    struct Point {
        Vec2 angles;  ///< yaw and elevation, in degrees
        Color color;
        /// How much of `color` shows; the rest is the sky's gradient.
        float strength = 1;
    };

    /// A figure all of whose points can be seen from its first.
    void AddFan(const std::vector<Point>& points);
    /// A disc whose strength runs from `center`'s to `rimStrength`.
    void AddDisc(Point center, float radius, float rimStrength, int sides);
    /// Fills between two rows with the same number of points.
    void AddBand(const std::vector<Point>& lower, const std::vector<Point>& upper);

    MeshPtr Finish() { return std::make_shared<const Mesh>(std::move(_mesh)); }

private:
    /// Returns the index of the first.
    std::uint32_t AddVertices(const std::vector<Point>& points);

    Mesh _mesh;
};

}  // namespace engine
