/*
 * Generates the raw waveforms that recipes go on to filter and shape. The pitched waves, apart
 * from `Modulated`, share one loop that tracks the phase and hands it to a small shape function.
 * Randomness comes from seeded generators, so a render can be repeated exactly.
 */
#include "content/sounds/synth/Oscillators.h"

#include <cmath>

namespace content::synth {
namespace {

/// `shape` takes the phase and its step per sample, both in cycles.
Signal Oscillate(float seconds, const Curve& hertz, auto shape) {
    Signal signal(seconds);
    float phase = 0;
    for (size_t i = 0; i < signal.samples.size(); ++i) {
        const float step = hertz(SecondsAt(i)) / kSampleRate;
        signal.samples[i] = shape(phase, step);
        // Adding up steps keeps the wave continuous while the pitch moves; `hertz * time` would
        // make the phase leap. Wrapping to one cycle keeps the float precise.
        phase += step;
        phase -= std::floor(phase);
    }
    return signal;
}

/// A ramp whose jump is rounded over two samples; a sharp one would alias.
float SmoothRamp(float phase, float step) {
    const float ramp = 2 * phase - 1;
    // At phase 0 this lifts -1 to 0, and the line below lowers 1 to 0 at the cycle's end, so both
    // sides of the jump meet.
    if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return ramp;
}

}  // namespace

Signal Sine(float seconds, const Curve& hertz) {
    return Oscillate(seconds, hertz, [](float phase, float) { return std::sin(kTurn * phase); });
}

Signal Triangle(float seconds, const Curve& hertz) {
    return Oscillate(seconds, hertz, [](float phase, float) { return 4 * std::abs(phase - 0.5f) - 1; });
}

Signal Saw(float seconds, const Curve& hertz) {
    return Oscillate(seconds, hertz, SmoothRamp);
}

Signal Square(float seconds, const Curve& hertz) {
    return Oscillate(seconds, hertz, [](float phase, float step) {
        // Two ramps half a cycle apart cancel each other's slope, leaving -1 for the first half
        // and 1 for the second, with both edges rounded.
        return SmoothRamp(phase, step) - SmoothRamp(std::fmod(phase + 0.5f, 1.0f), step);
    });
}

Signal Noise(float seconds, uint32_t seed) {
    Signal signal(seconds);
    // The same seed gives the same noise, so layers that should differ need different seeds.
    Dice dice(seed);
    for (float& sample : signal.samples) sample = dice.Between(-1, 1);
    return signal;
}

Signal Modulated(float seconds, float hertz, float ratio, const Curve& depth) {
    Signal signal(seconds);
    for (size_t i = 0; i < signal.samples.size(); ++i) {
        const float time = SecondsAt(i);
        // Time can be multiplied directly because `hertz` is a fixed number here, not a curve.
        const float angle = kTurn * hertz * time;
        signal.samples[i] = std::sin(angle + depth(time) * std::sin(angle * ratio));
    }
    return signal;
}

float Dice::Between(float low, float high) {
    // Scaled by hand because the standard fixes the output of `mt19937` but not that of its
    // distributions.
    return std::lerp(low, high, static_cast<float>(_generator()) / static_cast<float>(std::mt19937::max()));
}

}  // namespace content::synth
