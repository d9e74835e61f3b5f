#pragma once

#include <memory>
#include "race/driving/SteeringControl.h"

namespace race {

struct SteeringControlNpcConfig;

/// A computer driver: flat out, but for a dab on the brakes and a swerve now and then.
class SteeringControlNpc final : public SteeringControl {
public:
    using SteeringControl::SteeringControl;

    /// Also draws the first delays.
    void ApplyConfiguration(std::shared_ptr<const SteeringControlNpcConfig> config);
    void Tick() override;

private:
    void PlanBreak();
    void PlanTurn();

    std::shared_ptr<const SteeringControlNpcConfig> _config;
    float _turnDelayTimer = 0;
    float _turnDurationTimer = 0;
    /// The turn's power, negative to the left.
    float _turnDirection = 0;
    float _breakDelayTimer = 0;
    float _breakDurationTimer = 0;
};

}  // namespace race
