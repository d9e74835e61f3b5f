/*
 * Stops the load if the crash cooldown, a divisor in CollisionsController, is not positive.
 */
#include "race/hazards/CollisionsConfig.h"

#include "engine/platform/Error.h"

namespace race {

void CollisionsConfig::OnLoaded() {
    if (collisionCooldownBetweenSameCars <= 0) throw engine::Error("collisionCooldownBetweenSameCars: must be above 0");
}

}  // namespace race
