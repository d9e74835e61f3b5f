/*
 * Looks up a part's bonus by level, and rejects a config in which one of two divisors is not
 * positive.
 */
#include "race/car/RaceCarConfig.h"

#include "engine/platform/Error.h"

namespace race {

float BonusForLevel(const std::vector<float>& bonuses, int level) {
    // Subtracting in long long keeps even the lowest int from overflowing.
    return bonuses.empty() ? 0 : AtOrNearest(bonuses, level - 1LL);
}

void RaceCarConfig::OnLoaded() {
    if (maxSpeed <= 0) throw Error("maxSpeed: must be positive");
    if (landMaxImpactPowerTime <= 0) throw Error("landMaxImpactPowerTime: must be positive");
}

}  // namespace race
