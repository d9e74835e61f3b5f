#pragma once

#include "engine/render/RenderPipeline.h"
#include "services/Prelude.h"

namespace services {

/// Turns a pipeline's post-processing off, for as long as it lives, when the remote value "newRaceMechanic" is set.
class PostProcessingSwitch : public Component {
public:
    RenderPipelinePtr rendererSettings;
    /// Put back when this is destroyed.
    std::shared_ptr<const PostProcessing> defaultPostProcessing;

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace services
