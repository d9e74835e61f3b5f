#pragma once

#include "engine/config/ConfigAsset.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

namespace core {

/// How strong the computer opponents are.
struct AIConfig : engine::ConfigAsset {
    /// The most that a car far behind the player gains, and one far ahead loses, as shares of its speed.
    float rubberBandingMaxSpeedUpMultiplier = 0.3f;
    float rubberBandingMaxSlowDownMultiplier = 0.3f;
    /// The gaps, along the track, at which rubber banding starts and at which it is at full strength.
    float rubberBandingDistanceMin = 40;
    float rubberBandingDistanceMax = 80;
    /// Strength, 0..1, by how far the gap is between those two.
    engine::Curve rubberBandingStrengthCurve{{0, 0}, {1, 1}};

    /// The top opponent's level in each race.
    std::vector<int> raceNpcLevels;
    /// The speed factor at the player's level, its steps per level above and below, and its bounds.
    float racePerformanceBase = 0.9f;
    float racePerformanceGainPerLevel = 0.05f;
    float racePerformanceLossPerLevel = 0.05f;
    engine::Vec2 racePerformanceClamp{0.5f, 1.5f};
    /// How many opponents lose a random number of levels, and that number's bounds, both included.
    int racePerformanceRandomDecreaseCarsAmount = 2;
    int racePerformanceRandomDecreaseMin = 1;
    int racePerformanceRandomDecreaseMax = 2;

    /// An opponent's speed factor.
    float GetCarPerformanceForLevel(int carLevel, int playerLevel) const;

protected:
    void OnLoaded() override;
};
BOOST_DESCRIBE_STRUCT(AIConfig, (),
                      (rubberBandingMaxSpeedUpMultiplier, rubberBandingMaxSlowDownMultiplier, rubberBandingDistanceMin,
                       rubberBandingDistanceMax, rubberBandingStrengthCurve, raceNpcLevels, racePerformanceBase,
                       racePerformanceGainPerLevel, racePerformanceLossPerLevel, racePerformanceClamp,
                       racePerformanceRandomDecreaseCarsAmount, racePerformanceRandomDecreaseMin,
                       racePerformanceRandomDecreaseMax))

}  // namespace core
