#pragma once

#include <memory>
#include <vector>
#include "engine/scene/Component.h"
#include "race/driving/AIBehaviour.h"

namespace race {

/// Sets the pace of a computer car. Its driving is `SteeringControlNpc`'s.
class AIBrain : public Component {
public:
    std::shared_ptr<core::AIConfig> _config;
    Ref<RaceCarController> _car;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    std::vector<std::unique_ptr<AIBehaviour>> _behaviours;
};

}  // namespace race
