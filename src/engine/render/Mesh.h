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
    /// For a mesh of several materials: the index at which each slot after the first begins.
    std::vector<std::size_t> slotStarts;

    int SlotCount() const { return static_cast<int>(slotStarts.size()) + 1; }
    /// Past the last slot, the end of the indices.
    std::size_t SlotStart(int slot) const {
        return slot <= 0 ? 0 : slot < SlotCount() ? slotStarts[static_cast<std::size_t>(slot - 1)] : indices.size();
    }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

/// A finished mesh never changes, so it can be shared freely.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
