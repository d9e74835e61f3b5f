#pragma once

#include <numbers>
#include <vector>

#include "content/sounds/synth/Curve.h"

namespace content::synth {

constexpr int kSampleRate = 44100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

size_t SamplesIn(double seconds);
float SecondsAt(size_t sample);

/// One channel of sound. The shaping steps work in place and chain: `Noise(1).LowPass(800).Decay(0.2f)`.
class Signal {
public:
    std::vector<float> samples;

    Signal() = default;
    explicit Signal(double seconds) : samples(SamplesIn(seconds)) {}

    float Seconds() const { return SecondsAt(samples.size()); }
    float Peak() const;
    /// Root mean square of the loudest stretch of that length.
    float Loudness(float windowSeconds) const;

    /// Mixes `other` in from `atSeconds` on, growing to hold it.
    Signal& Add(const Signal& other, float gain = 1, double atSeconds = 0);

    Signal& Gain(const Curve& gain);
    /// Ramps both ends to silence.
    Signal& Fade(float inSeconds, float outSeconds);
    /// A struck shape: a quick rise, then a fall to a third every `seconds`.
    Signal& Decay(float seconds);
    /// Soft saturation, which thickens at an `amount` of 2 and growls at 5.
    Signal& Drive(float amount);

    Signal& LowPass(const Curve& hertz, float resonance = 0.7f);
    Signal& BandPass(const Curve& hertz, float resonance = 1.5f);
    Signal& HighPass(const Curve& hertz, float resonance = 0.7f);

    /// Makes a loop of that length by mixing whatever rings on past its end into its start.
    Signal& WrapAround(double seconds);
    /// Drops the end that is too quiet to hear.
    Signal& TrimTail();
};

/// A finished sound: one channel, or left and right.
using Channels = std::vector<Signal>;

}  // namespace content::synth
