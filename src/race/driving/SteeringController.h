#pragma once

#include <map>
#include <memory>

#include "engine/scene/Component.h"
#include "race/Prelude.h"
#include "race/driving/SteeringControl.h"

namespace race {

class RaceCarController;
struct SteeringConfig;

/// Gives the player's car to the touch screen and every other to a random driver, from the start to the finish line.
class SteeringController : public Component {
public:
    std::shared_ptr<SteeringConfig> _config;

    /// Takes a car away from its driver, or gives it back.
    void SetSteeringActiveOfCar(const Ref<RaceCarController>& carController, bool isActive);
    bool IsSteeringActiveOfCar(const Ref<RaceCarController>& carController) const;

protected:
    /// Before the race moves the cars, so that a touch shows in the same frame.
    int ExecutionOrder() const override { return -20; }
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void EnableAll();
    void DisableFinished(RaceCarController& car, int place);

    std::map<Ref<RaceCarController>, std::unique_ptr<SteeringControl>> _steeringControls;
};

}  // namespace race
