#pragma once

#include <boost/describe/enum.hpp>
#include <deque>
#include <functional>

#include "engine/scene/System.h"

namespace engine {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };
BOOST_DESCRIBE_ENUM(HapticPreset, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None)

/// Vibrations in preset patterns, on real time. An `Engine` starts with no motor to play them on.
class Haptics final : public System {
public:
    /// Runs at a `strength` of 0..1 for that long.
    using Motor = std::function<void(float strength, float seconds)>;

    Haptics() : System(Phase::Audio) {}

    /// Takes over from any pattern that is playing, and tells the `Journal` the preset's name. `None` does neither.
    static void Play(HapticPreset preset);

    /// Uses the phone's vibrator or a pad's rumble, if there is one.
    static void OpenDevice();
    static void SetMotor(Motor motor);

private:
    struct Pulse {
        double start;
        float strength, seconds;
    };

    static std::deque<Pulse> PulsesOf(HapticPreset preset);
    void Run() override;

    Motor _motor;
    std::deque<Pulse> _pulses;
    double _patternStart = 0;
};

}  // namespace engine
