#pragma once

#include "debug/Prelude.h"
#include "engine/input/Key.h"

namespace debug {

/// What is left of the hot keys that the time machine replaced: it keeps their settings and changes nothing.
class TimeScaleManager : public Component {
public:
    float slowTimeScale = 0.1f;
    float fastTimeScale = 5;
    float timeScaleIntervals = 0.2f;
    Key slowTimeKey = Key::Q;
    Key fastTimeKey = Key::W;
    Key normalTimeKey = Key::E;
    Key decreaseTimeKey = Key::R;
    Key increaseTimeKey = Key::T;

    void SetTimeScale(float /*timeScale*/) {}
    void ChangeTimeScale(float /*change*/) {}
    void LogNewTimeScale() const { Log::Info("------Time scale: {0}", Time::Scale()); }
};

}  // namespace debug
