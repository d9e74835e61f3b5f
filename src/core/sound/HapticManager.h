#pragma once

#include "core/base/MonoSingleton.h"

namespace core {

/// The older vibration switch, which only the older race cars call. It vibrates nothing.
class HapticManager : public MonoSingleton<HapticManager> {
public:
    bool isActive = true;
    float Intensity = 0.2f;
    float Sharpness = 0.2f;

    void SwitchisActive() { isActive = !isActive; }
    void SimpleHaptic() {}
};

}  // namespace core
