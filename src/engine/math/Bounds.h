#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }

    /// Grows to hold the point, and `margin` more on every side of it.
    void Add(Vec3 point, float margin = 0) {
        min = glm::min(min, point - margin);
        max = glm::max(max, point + margin);
    }

    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one once it is moved.
    Bounds Transformed(const Mat4& transform) const {
        if (IsEmpty()) return {};
        const Vec3 center = transform * Vec4(Center(), 1);
        Vec3 reach;
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * (Size()[axis] * 0.5f);
        return {center - reach, center + reach};
    }
};

}  // namespace engine
