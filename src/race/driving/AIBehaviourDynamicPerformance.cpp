/*
 * Looks up one factor for the opponent's level during construction and stores it in the car's
 * performance, which leaves nothing to do per frame.
 */
#include "race/driving/AIBehaviourDynamicPerformance.h"

#include "core/assets/AIConfig.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"
#include "race/flow/RaceInitializerNorvale.h"

namespace race {

AIBehaviourDynamicPerformance::AIBehaviourDynamicPerformance(Ref<RaceCarController> target,
                                                             std::shared_ptr<const core::AIConfig> tuning,
                                                             bool enabledByDefault)
    : AIBehaviour(target, std::move(tuning), enabledByDefault) {
    // Reads `config`, since `tuning` has already been moved into the base.
    const float pace =
        config->GetCarPerformanceForLevel(RaceController::GetNpcCarLevel(car), RaceInitializerNorvale::CarLevel());
    // Disabling the behaviour later does not take this factor back.
    car->Performance().SetMultiplier("DifficultyMultiplier", pace);
}

}  // namespace race
