#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/RenderPipeline.h"

namespace engine {

struct RenderSettings;

namespace gl {
class Program;
}

/// The scene's light, air and colour grade, as the shaders take them.
struct Atmosphere {
    Atmosphere(const RenderSettings& settings, const RenderPipeline& pipeline);

    /// Sets the uniforms of `atmosphere.glsl`.
    void Apply(const gl::Program& program) const;

    Lighting lighting;
    Color horizon;
    Color middle;
    Color zenith;
    /// The amount of fog is depth * x + y.
    Vec2 fog;
    PostProcessing grade;
};

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace engine
