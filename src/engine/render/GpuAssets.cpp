/*
 * Turns meshes and sprites into GPU geometry and textures through two caches. `Get` hands its
 * cache the asset and a function that builds the GPU object from it, and `Sweep` passes the
 * clean-up on to both.
 */
#include "engine/render/GpuAssets.h"

namespace engine {

std::unique_ptr<gl::Geometry> GpuAssets::NewGeometry(gl::Geometry::Usage usage) {
    // Must follow the layout of `Vertex`. The last entry reads three floats from `tint` on, so it
    // also carries `gloss` and `glow`, which have to stay right behind it.
    const std::initializer_list<gl::Attribute> attributes = {{3, offsetof(Vertex, position)},
                                                             {3, offsetof(Vertex, normal)},
                                                             {2, offsetof(Vertex, uv)},
                                                             {4, offsetof(Vertex, color)},
                                                             {3, offsetof(Vertex, tint)}};
    return std::make_unique<gl::Geometry>(usage, sizeof(Vertex), attributes);
}

const gl::Geometry& GpuAssets::Get(const MeshPtr& mesh) {
    return _meshes.Get(mesh, [](const Mesh& source) {
        auto geometry = NewGeometry(gl::Geometry::Usage::Static);
        geometry->Upload(source.vertices, source.indices);
        return geometry;
    });
}

const gl::Texture& GpuAssets::Get(const SpritePtr& sprite) {
    return _textures.Get(sprite, [](const Sprite& source) {
        // Has to live until the texture is constructed, which gets its pixels as a bare pointer.
        const Bitmap bitmap = source.Rasterize();
        return std::make_unique<gl::Texture>(bitmap.width, bitmap.height, bitmap.rgba.data(),
                                             gl::TextureOptions{.repeats = true, .hasMipmaps = true});
    });
}

void GpuAssets::Sweep() {
    _meshes.Sweep();
    _textures.Sweep();
}

}  // namespace engine
