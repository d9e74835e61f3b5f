#pragma once

#include <optional>
#include "race/driving/AIBehaviour.h"

namespace race {

/// The factor on the pace of an opponent that is `lead` world units ahead of the player, or behind when that is
/// negative. Nothing while the two are close.
std::optional<float> RubberBandMultiplier(const core::AIConfig& config, float lead);

/// Hurries an opponent that has fallen far behind the player, and holds back one that is far ahead.
class AIBehaviourRubberBanding final : public AIBehaviour {
public:
    AIBehaviourRubberBanding(Ref<RaceCarController> target, std::shared_ptr<const core::AIConfig> tuning,
                             bool enabledByDefault);

    void Tick() override;

private:
    float trackLength;
};

}  // namespace race
