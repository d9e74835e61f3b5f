#pragma once

#include "race/hazards/BoosterConfig.h"

namespace race {

class RaceCarController;

/// A booster at work on one car.
class BoosterEffect {
public:
    BoosterEffect(Ref<RaceCarController> car, std::shared_ptr<const BoosterConfig> booster)
        : affectedCar(car), config(std::move(booster)), remainingTime(config->duration) {}
    virtual ~BoosterEffect() = default;

    Ref<RaceCarController> affectedCar;
    std::shared_ptr<const BoosterConfig> config;
    float remainingTime;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    /// Once a frame.
    virtual void Tick() { remainingTime -= Time::Delta(); }
};

/// Raises the speed cap and pushes the car up to it.
class BoosterEffectAccelerate final : public BoosterEffect {
public:
    using BoosterEffect::BoosterEffect;

    void Activate() override;
    void Deactivate() override;
    void Tick() override;
};

/// Lowers the speed cap and brakes. A better body softens both.
class BoosterEffectDecelerate final : public BoosterEffect {
public:
    using BoosterEffect::BoosterEffect;

    void Activate() override;
    void Deactivate() override;
    void Tick() override;
};

/// Shoves the car across the road.
class BoosterEffectSide final : public BoosterEffect {
public:
    BoosterEffectSide(Ref<RaceCarController> car, std::shared_ptr<const BoosterConfig> booster, bool pushesRight)
        : BoosterEffect(car, std::move(booster)), isRight(pushesRight) {}

    bool isRight;

    void Activate() override {}
    void Deactivate() override {}
    void Tick() override;
};

}  // namespace race
