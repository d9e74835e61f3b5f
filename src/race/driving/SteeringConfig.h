#pragma once

#include <memory>
#include "engine/config/ConfigAsset.h"
#include "race/Prelude.h"

namespace race {

/// The tuning of one kind of driver.
struct SteeringControlConfig : ConfigAsset {};

struct SteeringControlPlayerConfig : SteeringControlConfig {
    /// Seconds of coasting between lifting the finger and braking.
    float touchEndDelay = 0.25f;
};
BOOST_DESCRIBE_STRUCT(SteeringControlPlayerConfig, (), (touchEndDelay))

/// How often, how long and how hard a computer driver swerves and brakes. Times are in seconds.
struct SteeringControlNpcConfig : SteeringControlConfig {
    float turnPowerMin = 0.1f;
    float turnPowerMax = 0.5f;
    /// Added to the first delay, which runs from the scene's start.
    float turnDelayInitial = 6;
    float turnDelayMin = 2;
    float turnDelayMax = 6;
    float turnDurationMin = 0.5f;
    float turnDurationMax = 1;
    float breakDelayInitial = 10;
    float breakDelayMin = 4;
    float breakDelayMax = 10;
    float breakDurationMin = 0.1f;
    float breakDurationMax = 0.5f;
};
BOOST_DESCRIBE_STRUCT(SteeringControlNpcConfig, (),
                      (turnPowerMin, turnPowerMax, turnDelayInitial, turnDelayMin, turnDelayMax, turnDurationMin,
                       turnDurationMax, breakDelayInitial, breakDelayMin, breakDelayMax, breakDurationMin,
                       breakDurationMax))

struct SteeringConfig : ConfigAsset {
    std::shared_ptr<SteeringControlPlayerConfig> steeringConfigPlayer;
    std::shared_ptr<SteeringControlNpcConfig> steeringConfigNpc;
};
BOOST_DESCRIBE_STRUCT(SteeringConfig, (), (steeringConfigPlayer, steeringConfigNpc))

}  // namespace race
