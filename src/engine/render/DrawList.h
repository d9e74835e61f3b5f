#pragma once

#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/View.h"

namespace engine {

/// Triangles that one call can draw. It points into the scene, so it is only good for the frame.
struct DrawItem {
    static inline const Mat4 kInWorldSpace{1};

    /// Null for triangles of `DrawList::Effects`.
    const MeshPtr* mesh = nullptr;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    const Material* material = nullptr;
    const Mat4* transform = &kInWorldSpace;
    Vec3 center;
    float depth = 0;
};

/// What one view shows of the scene, culled and in drawing order. It needs no GPU.
class DrawList {
public:
    void Collect(const View& view, const RenderPipeline& pipeline);

    const View& GetView() const { return _view; }
    /// Front to back, so that hidden pixels are never shaded.
    const std::vector<DrawItem>& Opaque() const { return _opaque; }
    /// Decals by level, then the rest back to front.
    const std::vector<DrawItem>& Transparent() const { return _transparent; }
    /// The frame's particles and trails.
    const Mesh& Effects() const { return _effects; }

    // For `Drawable::Submit`.
    void AddMesh(const MeshPtr& mesh, std::span<const MaterialPtr> materials, const Mat4& transform,
                 const Bounds& bounds);
    /// Starts an item of world-space quads, sorted as if it were at `center`.
    void BeginEffect(const Material& material, Vec3 center);
    /// The corners go round the quad.
    void AddQuad(const std::array<Vertex, 4>& corners);

private:
    void Add(const DrawItem& item);
    void Sort();
    void KeepNearestBlurs(int triangleBudget);

    View _view;
    float _smallestDetail = 0;
    std::vector<DrawItem> _opaque;
    std::vector<DrawItem> _transparent;
    Mesh _effects;
};

}  // namespace engine
