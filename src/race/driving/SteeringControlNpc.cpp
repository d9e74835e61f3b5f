/*
 * Runs two independent countdowns, one to the next braking and one to the next turn. When one runs
 * out, a plan draws the next delay and a duration, which Tick then spends on commands to the car.
 * ApplyConfiguration has to come before the first Tick.
 */
#include "race/driving/SteeringControlNpc.h"

#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "race/driving/SteeringConfig.h"

namespace race {

void SteeringControlNpc::ApplyConfiguration(std::shared_ptr<const SteeringControlNpcConfig> config) {
    _config = std::move(config);
    // By default the first braking falls 14 to 20 seconds in.
    _breakDelayTimer = _config->breakDelayInitial + Random::Range(_config->breakDelayMin, _config->breakDelayMax);
    _turnDelayTimer = _config->turnDelayInitial + Random::Range(_config->turnDelayMin, _config->turnDelayMax);
}

void SteeringControlNpc::Tick() {
    const float dt = Time::Delta();
    // Counts down even while control is disabled, as only the commands are held back.
    _breakDelayTimer -= dt;
    if (_breakDelayTimer <= 0) PlanBreak();
    _turnDelayTimer -= dt;
    if (_turnDelayTimer <= 0) PlanTurn();

    if (_breakDurationTimer > 0) {
        Break();
        _breakDurationTimer -= dt;
    } else {
        Accelerate();
    }
    if (_turnDurationTimer > 0) {
        _turnDurationTimer -= dt;
        // The power is a rate: 0.4 held for half a second adds up to about 0.2.
        Turn(_turnDirection * dt);
    }
}

void SteeringControlNpc::PlanBreak() {
    // The delay includes the braking itself, as both timers start together.
    _breakDelayTimer = Random::Range(_config->breakDelayMin, _config->breakDelayMax);
    _breakDurationTimer = Random::Range(_config->breakDurationMin, _config->breakDurationMax);
}

void SteeringControlNpc::PlanTurn() {
    _turnDelayTimer = Random::Range(_config->turnDelayMin, _config->turnDelayMax);
    _turnDurationTimer = Random::Range(_config->turnDurationMin, _config->turnDurationMax);
    const bool isToTheRight = Random::Value() >= 0.5f;
    const float power = Random::Range(_config->turnPowerMin, _config->turnPowerMax);
    _turnDirection = isToTheRight ? power : -power;
}

}  // namespace race
