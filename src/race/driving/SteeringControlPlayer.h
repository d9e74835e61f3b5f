#pragma once

#include <memory>
#include <optional>

#include "race/driving/SteeringControl.h"

namespace race {

struct SteeringControlPlayerConfig;

/// Holding the screen accelerates, dragging steers, and letting go brakes after a moment.
class SteeringControlPlayer final : public SteeringControl {
public:
    using SteeringControl::SteeringControl;

    void ApplyConfiguration(std::shared_ptr<const SteeringControlPlayerConfig> config) { _config = std::move(config); }
    void Tick() override;

private:
    void FollowDrag();

    std::shared_ptr<const SteeringControlPlayerConfig> _config;
    float _previousHorizontalTouchPosition = 0;
    float _dragEndTimer = 0;
    /// The finger that was followed in the last frame.
    std::optional<int> _finger;
};

}  // namespace race
