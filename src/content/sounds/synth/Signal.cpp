/*
 * Holds the operations that measure, mix and shape a channel of samples. The shaping steps change
 * the samples in place and return the same signal, so a chain runs from left to right and its
 * order matters. Curves are read at the time since the signal's first sample, and the three
 * filters share one routine that computes every band and keeps the one asked for.
 */
#include "content/sounds/synth/Signal.h"

#include <algorithm>
#include <cmath>

namespace content::synth {
namespace {

struct Bands {
    float low, band, high;
};

/// A state-variable filter, which stays stable however fast its cut-off moves.
void Filter(std::vector<float>& samples, const Curve& hertz, float resonance, float Bands::*output) {
    // Reading the curve and taking a tangent is costly, so the cut-off is refreshed only every 8
    // samples, about 5500 times a second.
    constexpr size_t kRetuneInterval = 8;
    const float damping = 1 / resonance;
    float tuning = 0, bandState = 0, lowState = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The tangent shoots up towards half the sample rate; the clamp stops it at 0.45, or 19845
        // Hz.
        if (i % kRetuneInterval == 0)
            tuning = std::tan(kTurn / 2 * std::clamp(hertz(SecondsAt(i)) / kSampleRate, 0.0f, 0.45f));
        const float high = (samples[i] - (damping + tuning) * bandState - lowState) / (1 + tuning * (damping + tuning));
        const float band = tuning * high + bandState;
        const float low = tuning * band + lowState;
        bandState = band + tuning * high;
        lowState = low + tuning * band;
        // Multiplying the band by the damping keeps its gain at the centre at 1, whatever the
        // resonance.
        samples[i] = Bands{low, band * damping, high}.*output;
    }
}

}  // namespace

size_t SamplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

float SecondsAt(size_t sample) {
    return static_cast<float>(sample) / kSampleRate;
}

float Signal::Peak() const {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Signal::Loudness(float windowSeconds) const {
    const size_t window = SamplesIn(windowSeconds);
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A running sum: each sample enters once and leaves a window later. A sound shorter than
        // the window is still divided by the whole window, so a brief click counts as quieter. The
        // window must hold at least one sample.
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

Signal& Signal::Add(const Signal& other, float gain, double atSeconds) {
    const size_t start = SamplesIn(atSeconds);
    // Growing fills with zeros, so a late start leaves silence before it, and an empty signal can
    // be added to.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += gain * other.samples[i];
    return *this;
}

Signal& Signal::Gain(const Curve& gain) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= gain(SecondsAt(i));
    return *this;
}

Signal& Signal::Fade(float inSeconds, float outSeconds) {
    // Clipping to the length lets a fade be longer than the sound. With a length of 0 the loop is
    // skipped, and so is its division by zero.
    const size_t in = std::min(SamplesIn(inSeconds), samples.size());
    const size_t out = std::min(SamplesIn(outSeconds), samples.size());
    for (size_t i = 0; i < in; ++i) samples[i] *= SecondsAt(i) / SecondsAt(in);
    for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= SecondsAt(i) / SecondsAt(out);
    return *this;
}

Signal& Signal::Decay(float seconds) {
    // An exponential fall never reaches zero, so the last quarter is faded out too; the 2 ms rise
    // prevents a click.
    return Gain(Settle(1, 0, seconds)).Fade(0.002f, Seconds() / 4);
}

Signal& Signal::Drive(float amount) {
    // Dividing by this keeps a sample of 1 at 1 while quiet ones grow: at an amount of 1.2, 0.1
    // becomes about 0.14. The amount must not be zero.
    const float fullScale = std::tanh(amount);
    for (float& sample : samples) sample = std::tanh(amount * sample) / fullScale;
    return *this;
}

Signal& Signal::LowPass(const Curve& hertz, float resonance) {
    Filter(samples, hertz, resonance, &Bands::low);
    return *this;
}

Signal& Signal::BandPass(const Curve& hertz, float resonance) {
    Filter(samples, hertz, resonance, &Bands::band);
    return *this;
}

Signal& Signal::HighPass(const Curve& hertz, float resonance) {
    Filter(samples, hertz, resonance, &Bands::high);
    return *this;
}

Signal& Signal::WrapAround(double seconds) {
    const size_t length = SamplesIn(seconds);
    // The modulo folds a tail of several loop lengths as well. `seconds` must come to at least one
    // sample.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return *this;
}

Signal& Signal::TrimTail() {
    // About 50 dB below the sound's own peak. In pure silence this is 0, and nothing is dropped.
    const float inaudible = Peak() * 0.003f;
    while (!samples.empty() && std::abs(samples.back()) < inaudible) samples.pop_back();
    return Fade(0, 0.01f);
}

}  // namespace content::synth
