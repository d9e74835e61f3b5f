/*
 * Gathers what a view shows into an opaque and a transparent list. `Collect` stores the view, lets
 * each visible drawable add meshes or effect quads through `Submit`, then sorts and trims the
 * blurs. Effects from different drawables share one mesh, in which each item owns a run of
 * indices.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Drawable.h"

namespace engine {
namespace {

constexpr float kFaintestOpacity = 0.01f;

int DecalLevel(const DrawItem& item) {
    return item.material->Settings().decal;
}

std::pair<int, float> TransparentOrder(const DrawItem& item) {
    // Depth is negated to put the farthest first. Decals of level 2 and 1 with glass at depths 10
    // and 30 are drawn as level 1, level 2, glass at 30, glass at 10.
    return {DecalLevel(item) > 0 ? DecalLevel(item) : std::numeric_limits<int>::max(), -item.depth};
}

}  // namespace

void DrawList::Collect(const View& view, const RenderPipeline& pipeline) {
    // Must be set before the drawables submit, as `AddMesh` and `BeginEffect` measure depth with
    // it.
    _view = view;
    _smallestDetail = pipeline.smallestDetail;
    _opaque.clear();
    _transparent.clear();
    _effects.vertices.clear();
    _effects.indices.clear();

    for (const Drawable* drawable : Drawable::All())
        if (drawable->IsSeenIn(view)) drawable->Submit(*this);
    Sort();
    KeepNearestBlurs(pipeline.blurTriangleBudget);
}

void DrawList::AddMesh(const MeshPtr& mesh, std::span<const MaterialPtr> materials, const Mat4& transform,
                       const Bounds& bounds) {
    const float depth = _view.Depth(bounds.Center());
    const float width = glm::length(bounds.Size());
    // The limit grows with distance: with a smallest detail of 0.01, a mesh at depth 50 needs a
    // diagonal of at least 0.5.
    if (width <= 0 || width < depth * _smallestDetail) return;

    for (int slot = 0; slot < mesh->SlotCount(); ++slot) {
        const Material& material = *AtOrNearest(materials, slot);
        const std::size_t first = mesh->SlotStart(slot);
        // Opaque things sort by their far side, which puts the ground after all that stands on it.
        const float sortDepth = material.Blend() == BlendMode::Opaque ? depth + width / 2 : depth;
        // The item keeps the addresses of the caller's mesh pointer and transform, so neither may
        // be a temporary.
        Add({&mesh, first, mesh->SlotStart(slot + 1) - first, &material, &transform, bounds.Center(), sortDepth});
    }
}

void DrawList::Add(const DrawItem& item) {
    if (item.material->Opacity() < kFaintestOpacity) return;
    (item.material->Blend() == BlendMode::Opaque ? _opaque : _transparent).push_back(item);
}

void DrawList::BeginEffect(const Material& material, Vec3 center) {
    // Starts with no indices; if no quad follows, `KeepNearestBlurs` removes the item.
    _transparent.push_back(
        {.firstIndex = _effects.indices.size(), .material = &material, .depth = _view.Depth(center)});
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(_effects.vertices.size());
    _effects.vertices.insert(_effects.vertices.end(), corners.begin(), corners.end());
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) _effects.indices.push_back(first + corner);
    // Counts towards the newest transparent item, so `BeginEffect` must come first and nothing
    // else may be added in between.
    _transparent.back().indexCount = _effects.indices.size() - _transparent.back().firstIndex;
}

void DrawList::Sort() {
    // Stable sorting keeps items of equal depth in the order they were submitted, so they don't
    // swap from one sort to the next.
    std::ranges::stable_sort(_opaque, {}, &DrawItem::depth);
    std::ranges::stable_sort(_transparent, {}, TransparentOrder);
}

void DrawList::KeepNearestBlurs(int triangleBudget) {
    // Runs backwards over the sorted list to meet the nearest first. With a budget of 100 and
    // blurs of 60, 50 and 30 triangles from near to far, the first stays; the second brings the
    // budget to -10, so it and the third both go.
    for (auto item = _transparent.rbegin(); item != _transparent.rend(); ++item) {
        if (item->material->Settings().shading != Shading::Blur) continue;
        triangleBudget -= static_cast<int>(item->indexCount / 3);
        if (triangleBudget < 0) item->indexCount = 0;
    }
    std::erase_if(_transparent, [](const DrawItem& item) { return item.indexCount == 0; });
}

}  // namespace engine
