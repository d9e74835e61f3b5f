#pragma once

#include <memory>
#include <string>

namespace engine {

/// A colour grade for everything but the canvases.
struct PostProcessing {
    float saturation = 1;
    float exposure = 1;
};

struct RenderPipeline;
using RenderPipelinePtr = std::shared_ptr<RenderPipeline>;

/// Quality settings that can be switched as a whole. The active ones last through scene loads.
struct RenderPipeline {
    /// Never null: plain settings until others are set, or after null is.
    static RenderPipelinePtr Active();
    static void SetActive(RenderPipelinePtr pipeline);

    std::string name;
    /// Meshes narrower than this share of their distance are not drawn; 0.0012 is about a pixel.
    float smallestDetail = 0.003f;
    /// The most triangles that blur doubles may add to a frame, the nearest first.
    int blurTriangleBudget = 3000;
    /// None when empty.
    std::shared_ptr<const PostProcessing> postProcessing;
};

}  // namespace engine
