#pragma once

#include <deque>

#include "engine/render/DrawList.h"
#include "engine/render/GpuAssets.h"
#include "engine/render/Renderer.h"
#include "engine/render/SurfaceShader.h"

namespace engine {

/// Draws what one camera sees into the bound framebuffer: opaque things, then the sky, then transparent things.
class ScenePass {
public:
    ScenePass();

    /// Frees what has died and resets the statistics.
    void BeginFrame();
    /// An overlay has no sky and no fog.
    void Draw(const View& view, bool isOverlay);

    /// Draws with every shader and blend mode, which is when a driver really compiles them.
    void CompileShaders();
    void Upload(const MeshPtr& mesh) { _assets.Get(mesh); }
    void Upload(const Material& material);

    DrawStatistics Statistics() const;

private:
    void DrawItems(const std::vector<DrawItem>& items);
    void DrawSky(const Material& material, const View& view, const Atmosphere& atmosphere);
    void BindTextures(const Material& material);
    void DrawTriangles(const gl::Geometry& geometry, std::size_t firstIndex, std::size_t indexCount);

    GpuAssets _assets;
    std::deque<SurfaceShader> _surfaces;
    gl::Program _sky{"sky"};
    std::unique_ptr<gl::Geometry> _effects = GpuAssets::NewGeometry(gl::Geometry::Usage::Stream);
    DrawList _list;
    DrawStatistics _statistics;
};

}  // namespace engine
