#pragma once

#include "debug/Prelude.h"
#include "engine/config/ConfigAsset.h"

namespace debug {

/// The time machine: pauses the game and changes its time scale, with the physics step in proportion.
class TimeMachineConfig : public ConfigAsset {
public:
    static constexpr float MaxTimeScale = 100;

    Event<> OnTimeScaleChange;

    /// The sizes of a small and a big step.
    float smallEffectorCoefficient = 0.25f;
    float bigEffectorCoefficient = 1;

    /// One step up or down, held to 0..`MaxTimeScale`.
    void SetTimeScale(bool isSmallButton, bool isPositive);
    void SetTimeScale(float timeScale);
    /// Stops the game, or returns to the scale that was set before the last one (to 1 when that was 0 as well).
    void TogglePause();
    /// Takes up a scale that something else has set since, as an advert does when it ends, as the one set last.
    void FollowTimeScale();

private:
    float _defaultFixedDeltaTime = Time::FixedStep();
    /// The physics step as the time machine left it.
    float _fixedStep = Time::FixedStep();
    float _currentTimeScale = Time::Scale();
    float _lastTimeScale = Time::Scale();
};
BOOST_DESCRIBE_STRUCT(TimeMachineConfig, (), (smallEffectorCoefficient, bigEffectorCoefficient))

}  // namespace debug
