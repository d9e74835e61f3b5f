#pragma once

#include "race/car/ISteerable.h"

namespace race {

/// A car's driver. It thinks all the time, but reaches the car only while it is enabled.
class SteeringControl {
public:
    explicit SteeringControl(ISteerable& steerableCar) : _steerableCar(steerableCar) {}
    virtual ~SteeringControl() = default;

    bool CanControl() const { return _canControl; }
    void Enable() { _canControl = true; }
    void Disable() { _canControl = false; }

    /// One frame of driving.
    virtual void Tick() = 0;

protected:
    void Accelerate() {
        if (_canControl) _steerableCar.Accelerate();
    }
    void Break() {
        if (_canControl) _steerableCar.Break();
    }
    void Turn(float amount) {
        if (_canControl) _steerableCar.Turn(amount, true);
    }

private:
    ISteerable& _steerableCar;
    bool _canControl = false;
};

}  // namespace race
