#pragma once

#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Draws a mesh where its object is: `object.Add<MeshRenderer>(mesh, material)`. With no material the mesh is lit and
/// shows its vertices' colours.
class MeshRenderer final : public Drawable {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr);
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials);

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    void CopyTo(SceneObject& copy) const override;

    MeshPtr _mesh;
    mutable std::optional<Bounds> _meshBounds;
    mutable Bounds _worldBounds;
    mutable std::optional<std::uint32_t> _boundsVersion;
};

}  // namespace engine
