#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace engine::ui {

/// Triangles in drawing order, in runs that share their GL state.
struct PaintList {
    struct Vertex {
        /// In clip space.
        Vec4 position;
        Vec2 uv;
        /// Already multiplied by its alpha.
        glm::u8vec4 color;
    };

    /// What the triangles do where the stencil holds the batch's level.
    enum class Stencil { Ignore, Draw, Raise, Lower };

    /// What limits drawing.
    struct Clip {
        /// In screen coordinates.
        std::optional<Rect> scissor;
        Stencil stencil = Stencil::Ignore;
        int stencilLevel = 0;

        bool operator==(const Clip&) const = default;
    };

    struct Batch {
        int page = 0;
        Clip clip;
        int firstIndex = 0;
        int indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

}  // namespace engine::ui
