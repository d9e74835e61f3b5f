#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    Color color;
    /// How much of the material's colour this vertex takes: 1 on a car's paint, 0 on its glass and trim.
    float tint = 1;
    float gloss = 0;  ///< 0 is matt, 1 has the full highlight
    float glow = 0;   ///< 0 is lit by the scene, 1 shines by itself
};

/// Triangles. The front of (a, b, c) is the side that `cross(b - a, c - a)` points to.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

/// A finished mesh never changes, so it can be shared freely.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
