/*
 * Submits a mesh with its materials and its object's transform to the draw list. The bounds are
 * cached in two steps: the mesh's own box, and that box in world space, which is renewed when the
 * transform version changes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : Drawable(std::move(material)), _mesh(std::move(mesh)) {}

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials) : MeshRenderer(std::move(mesh)) {
    SetSharedMaterials(std::move(materials));
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    // Both caches go, since the transform version would not show that the mesh has changed.
    _meshBounds.reset();
    _boundsVersion.reset();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!_mesh) return {};
    if (!_meshBounds) {
        _meshBounds.emplace();
        for (const Vertex& vertex : _mesh->vertices) _meshBounds->Add(vertex.position);
    }
    if (const std::uint32_t version = Object().TransformVersion(); _boundsVersion != version) {
        _worldBounds = _meshBounds->Transformed(Object().LocalToWorld());
        _boundsVersion = version;
    }
    return _worldBounds;
}

void MeshRenderer::Submit(DrawList& list) const {
    list.AddMesh(_mesh, SharedMaterials(), Object().LocalToWorld(), WorldBounds());
}

void MeshRenderer::CopyTo(SceneObject& copy) const {
    const Ref<MeshRenderer> twin = copy.Add<MeshRenderer>(_mesh, SharedMaterials());
    // The mesh is the same, so its box is reused. The world box is not, as the copy has its own
    // transform.
    twin->_meshBounds = _meshBounds;
    twin->SetEnabled(IsEnabled());
}

}  // namespace engine
