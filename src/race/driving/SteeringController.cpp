/*
 * Owns one driver for each car and ticks them all on every update, enabled or not. The race's
 * start event enables the drivers, and crossing the finish line disables that car's driver, after
 * which the controller brakes the car itself.
 */
#include "race/driving/SteeringController.h"

#include "race/car/RaceCarController.h"
#include "race/driving/SteeringConfig.h"
#include "race/driving/SteeringControlNpc.h"
#include "race/driving/SteeringControlPlayer.h"
#include "race/flow/RaceController.h"

namespace race {

void SteeringController::OnCreate() {
    RaceController::OnStarted.Add(this, &SteeringController::EnableAll);
    RaceController::OnCarCrossedFinishLine.Add(this, &SteeringController::DisableFinished);
}

// The race's cars have to be known by now. One that gets no driver here makes the `at` lookups
// throw later.
void SteeringController::OnStart() {
    // Drivers begin disabled, so the cars get no commands from them until EnableAll.
    auto player = std::make_unique<SteeringControlPlayer>(*RaceController::CarPlayer());
    player->ApplyConfiguration(_config->steeringConfigPlayer);
    _steeringControls[RaceController::CarPlayer()] = std::move(player);

    for (const Ref<RaceCarController>& car : RaceController::CarsNpc()) {
        auto driver = std::make_unique<SteeringControlNpc>(*car);
        driver->ApplyConfiguration(_config->steeringConfigNpc);
        _steeringControls[car] = std::move(driver);
    }
}

void SteeringController::OnUpdate() {
    for (const Ref<RaceCarController>& car : *RaceController::Cars) _steeringControls.at(car)->Tick();
    // Brakes the car directly, because the commands of a disabled driver no longer reach it.
    // Coming after the ticks, this is the last command of the update.
    for (const Ref<RaceCarController>& car : *RaceController::Cars)
        if (RaceController::IsCarAtFinishLine(car)) car->Break();
}

void SteeringController::SetSteeringActiveOfCar(const Ref<RaceCarController>& carController, bool isActive) {
    SteeringControl& control = *_steeringControls.at(carController);
    isActive ? control.Enable() : control.Disable();
}

bool SteeringController::IsSteeringActiveOfCar(const Ref<RaceCarController>& carController) const {
    return _steeringControls.at(carController)->CanControl();
}

void SteeringController::EnableAll() {
    for (const auto& [car, control] : _steeringControls) control->Enable();
}

void SteeringController::DisableFinished(RaceCarController& car, int) {
    SetSteeringActiveOfCar(car, false);
}

}  // namespace race
