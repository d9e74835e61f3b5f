#pragma once

#include "race/scenery/EnvironmentsConfig.h"

namespace race {

/// Keeps a hand-placed road in the default or the simplified material, as the configuration says at the moment.
class EnvironmentRoadView : public Component {
public:
    std::shared_ptr<EnvironmentsConfig> _config;
    Ref<MeshRenderer> _meshRenderer;

private:
    void OnCreate() override { ApplyMaterial(); }
    void OnUpdate() override;
    void ApplyMaterial();

    bool _usingSimplified = false;
};

}  // namespace race
