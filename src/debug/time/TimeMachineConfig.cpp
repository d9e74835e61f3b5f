#include "debug/time/TimeMachineConfig.h"

#include <algorithm>
#include <utility>

namespace debug {

void TimeMachineConfig::SetTimeScale(bool isSmallButton, bool isPositive) {
    FollowTimeScale();
    const float step = isSmallButton ? smallEffectorCoefficient : bigEffectorCoefficient;
    SetTimeScale(std::clamp(Time::Scale() + (isPositive ? step : -step), 0.0f, MaxTimeScale));
}

void TimeMachineConfig::SetTimeScale(float timeScale) {
    _lastTimeScale = std::exchange(_currentTimeScale, timeScale);
    Time::SetScale(timeScale);
    Time::SetFixedStep(_defaultFixedDeltaTime * Time::Scale());
    _fixedStep = Time::FixedStep();
    OnTimeScaleChange.Raise();
}

void TimeMachineConfig::TogglePause() {
    FollowTimeScale();
    if (_currentTimeScale != 0) return SetTimeScale(0);
    // Stepped down to 0 and then once more, the scale before the last is 0 too, and would never let the game go on.
    SetTimeScale(_lastTimeScale != 0 ? _lastTimeScale : 1);
}

void TimeMachineConfig::FollowTimeScale() {
    if (Time::Scale() == _currentTimeScale) return;
    // The physics step follows too, unless something else, such as the race, has set a step of its own since.
    if (Time::FixedStep() == _fixedStep) {
        Time::SetFixedStep(_defaultFixedDeltaTime * Time::Scale());
        _fixedStep = Time::FixedStep();
    }
    _lastTimeScale = std::exchange(_currentTimeScale, Time::Scale());
    OnTimeScaleChange.Raise();
}

}  // namespace debug
