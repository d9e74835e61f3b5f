#include "core/assets/AIConfig.h"

#include <algorithm>

#include "core/Prelude.h"

namespace core {
namespace {

/// Far more than any two cars differ by. It keeps a wild remote level from stalling the game.
constexpr std::int64_t kMostLevelSteps = 10'000;
/// A car that catches up faster than this would skip whole stretches of track in a frame.
constexpr float kMostSpeedUp = 10;

void ExpectWithin(const char* field, double value, double lowest, double highest) {
    if (value < lowest || value > highest) throw Error("{}: expected {} to {}", field, lowest, highest);
}

}  // namespace

float AIConfig::GetCarPerformanceForLevel(int carLevel, int playerLevel) const {
    const std::int64_t lead = std::int64_t{carLevel} - playerLevel;
    const float step = lead > 0 ? racePerformanceGainPerLevel : -racePerformanceLossPerLevel;

    float factor = racePerformanceBase;
    for (auto steps = std::min(std::abs(lead), kMostLevelSteps); steps > 0; --steps) factor += step;
    return std::min(std::max(factor, racePerformanceClamp.x), racePerformanceClamp.y);
}

void AIConfig::OnLoaded() {
    if (raceNpcLevels.empty()) throw Error("raceNpcLevels: expected at least one entry");
    if (racePerformanceRandomDecreaseCarsAmount < 0)
        throw Error("racePerformanceRandomDecreaseCarsAmount: expected 0 or more");
    ExpectWithin("rubberBandingMaxSpeedUpMultiplier", rubberBandingMaxSpeedUpMultiplier, 0, kMostSpeedUp);
    ExpectWithin("rubberBandingMaxSlowDownMultiplier", rubberBandingMaxSlowDownMultiplier, 0, 1);
    ExpectWithin("racePerformanceRandomDecreaseMin", racePerformanceRandomDecreaseMin, -kMostLevelSteps,
                 kMostLevelSteps);
    ExpectWithin("racePerformanceRandomDecreaseMax", racePerformanceRandomDecreaseMax, -kMostLevelSteps,
                 kMostLevelSteps);
}

}  // namespace core
