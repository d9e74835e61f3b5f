/*
 * Fills the active slot with default settings on demand, so a null set there lasts only until the
 * next read.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/scene/ClassWide.h"

namespace engine {
namespace {

ClassWide<RenderPipelinePtr> active;

}  // namespace

RenderPipelinePtr RenderPipeline::Active() {
    if (!*active) active = std::make_shared<RenderPipeline>();
    return *active;
}

void RenderPipeline::SetActive(RenderPipelinePtr pipeline) {
    active = std::move(pipeline);
}

}  // namespace engine
