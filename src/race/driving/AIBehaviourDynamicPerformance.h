#pragma once

#include "race/driving/AIBehaviour.h"

namespace race {

/// Fixes an opponent's pace for the whole race, by its level against the player's.
class AIBehaviourDynamicPerformance final : public AIBehaviour {
public:
    AIBehaviourDynamicPerformance(Ref<RaceCarController> target, std::shared_ptr<const core::AIConfig> tuning,
                                  bool enabledByDefault);

    void Tick() override {}
};

}  // namespace race
