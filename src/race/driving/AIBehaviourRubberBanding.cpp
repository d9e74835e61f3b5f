/*
 * On each tick, measures the opponent's lead over the player, turns it into a factor and stores
 * that under an id of its own in the car's performance.
 */
#include "race/driving/AIBehaviourRubberBanding.h"

#include "core/assets/AIConfig.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"
#include "race/track/TrackController.h"

namespace race {

std::optional<float> RubberBandMultiplier(const core::AIConfig& config, float lead) {
    const float gap = std::abs(lead);
    // With no value returned, Tick leaves the last stored factor in place.
    if (gap <= config.rubberBandingDistanceMin) return std::nullopt;

    // With distances 10 and 50, a gap of 30 evaluates the curve at 0.5, and gaps over 50 stay at
    // 1. The maximum has to exceed the minimum.
    const float strength = config.rubberBandingStrengthCurve.Evaluate(Clamp01(
        (gap - config.rubberBandingDistanceMin) / (config.rubberBandingDistanceMax - config.rubberBandingDistanceMin)));
    return lead < 0 ? 1 + strength * config.rubberBandingMaxSpeedUpMultiplier
                    : 1 - strength * config.rubberBandingMaxSlowDownMultiplier;
}

AIBehaviourRubberBanding::AIBehaviourRubberBanding(Ref<RaceCarController> target,
                                                   std::shared_ptr<const core::AIConfig> tuning, bool enabledByDefault)
    : AIBehaviour(target, std::move(tuning), enabledByDefault), trackLength(TrackController::TrackLength) {}

void AIBehaviourRubberBanding::Tick() {
    // Progress is in track lengths: 0.1 ahead on a track of 500 is a lead of 50.
    const double lead = (car->Progress() - RaceController::CarPlayer()->Progress()) * trackLength;
    if (const auto multiplier = RubberBandMultiplier(*config, static_cast<float>(lead)))
        car->Performance().SetMultiplier("RubberBandMultiplier", *multiplier);
}

}  // namespace race
