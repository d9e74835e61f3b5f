#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Program.h"

namespace engine {

/// One variant of `surface.vert` and `.frag`, and how a material's properties reach it.
class SurfaceShader {
public:
    static constexpr std::size_t kVariants = 4;
    static constexpr std::size_t kBaseMapBit = 1;
    static constexpr std::size_t kEmissionMapBit = 2;
    static constexpr int kBaseMapUnit = 0;
    static constexpr int kEmissionMapUnit = 1;

    static std::size_t VariantFor(const Material& material);

    explicit SurfaceShader(std::size_t variant);

    /// Also puts the shader in use.
    void SetView(const View& view, const Atmosphere& atmosphere) const;
    /// Also puts the shader in use.
    void SetDraw(const DrawItem& item) const;

private:
    gl::Program _program;
    bool _hasMaps;
    GLint _draw;
    GLint _emissionColor;
    GLint _mapFlash;
};

}  // namespace engine
