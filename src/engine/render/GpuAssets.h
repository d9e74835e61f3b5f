#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/Cache.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Texture.h"

namespace engine {

/// The meshes and textures of the 3D scene on the GPU. Each is uploaded at its first use and freed after its asset
/// dies.
class GpuAssets {
public:
    /// Empty, and laid out for `Vertex`.
    static std::unique_ptr<gl::Geometry> NewGeometry(gl::Geometry::Usage usage);

    const gl::Geometry& Get(const MeshPtr& mesh);
    const gl::Texture& Get(const SpritePtr& sprite);
    void Sweep();

    int MeshCount() const { return _meshes.Size(); }
    int TextureCount() const { return _textures.Size(); }

private:
    gl::Cache<Mesh, gl::Geometry> _meshes;
    gl::Cache<Sprite, gl::Texture> _textures;
};

}  // namespace engine
