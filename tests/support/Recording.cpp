/*
 * Splits stereo sound into one channel and measures its loudness, pitch and jumps.
 */
#include "support/Recording.h"

#include <algorithm>
#include <complex>
#include <numbers>

#include "engine/audio/Audio.h"

Recording Recording::OfStereo(const std::vector<float>& interleaved, Side side) {
    Recording recording;
    for (std::size_t i = side == Side::Left ? 0 : 1; i < interleaved.size(); i += 2)
        recording.samples.push_back(interleaved[i]);
    return recording;
}

float Recording::Peak() const {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Recording::Level() const {
    double energy = 0;
    for (float sample : samples) energy += sample * sample;
    // Needs at least one sample, as does `LevelAt`.
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

float Recording::LevelAt(float hertz) const {
    const auto turn = std::polar(1.0, 2 * std::numbers::pi * hertz / engine::Audio::kLoopbackSampleRate);
    std::complex<double> sum;
    // Multiplying the sum by `turn` at each step gives every sample its own phase without
    // computing powers; the size equals that of the Fourier sum at this pitch.
    for (float sample : samples) sum = sum * turn + static_cast<double>(sample);
    // A sine of peak A sums to about A * n / 2, so this yields A / sqrt(2), comparable with
    // `Level`.
    return static_cast<float>(std::abs(sum) * std::numbers::sqrt2 / static_cast<double>(samples.size()));
}

int Recording::StrongestPitch(int lowHertz, int highHertz) const {
    std::vector<float> levels;
    for (int hertz = lowHertz; hertz <= highHertz; ++hertz) levels.push_back(LevelAt(static_cast<float>(hertz)));
    // Index 1 in a range from 440 means 441 Hz.
    return lowHertz + static_cast<int>(std::ranges::max_element(levels) - levels.begin());
}

float Recording::LargestStep() const {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}
