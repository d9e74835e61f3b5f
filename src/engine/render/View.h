#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Bounds.h"

namespace engine {

/// What one camera sees in one frame. As it starts, it looks along +z, as at a screen canvas.
struct View {
    Vec3 position;
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    Mat4 viewProjection{1};
    /// The same for offsets from `position`, which keep their precision far from the origin.
    Mat4 offsetProjection{1};
    bool hasPerspective = false;
    /// One bit for each `SceneObject::layer` that is drawn.
    std::uint32_t cullingMask = ~0u;
    /// The sides of the visible volume, facing inwards.
    std::array<Vec4, 6> planes;
    /// The depth at which the fog hides everything.
    float fogEnd = std::numeric_limits<float>::infinity();

    bool Shows(int layer) const { return (cullingMask >> (layer & 31)) & 1; }
    /// How far in front of the camera a point is.
    float Depth(Vec3 point) const { return glm::dot(point - position, forward); }
    /// The direction in which a point is seen.
    Vec3 SightLine(Vec3 point) const { return hasPerspective ? Normalized(point - position) : forward; }

    bool IsLostInFog(const Bounds& bounds) const {
        return Depth(bounds.Center()) - glm::dot(glm::abs(forward), bounds.Size()) / 2 > fogEnd;
    }

    bool Sees(const Bounds& bounds) const {
        const Vec3 center = bounds.Center();
        const Vec3 reach = bounds.Size() * 0.5f;
        return !bounds.IsEmpty() && std::ranges::all_of(planes, [&](Vec4 plane) {
            return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), reach) + plane.w >= 0;
        });
    }
};

}  // namespace engine
