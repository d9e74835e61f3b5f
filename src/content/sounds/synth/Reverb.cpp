#include "content/sounds/synth/Reverb.h"

#include <cmath>

namespace content::synth {
namespace {

// In seconds, with no common measure, so that the echoes never line up into a tone.
constexpr float kWallDelays[] = {0.0253f, 0.0277f, 0.0311f, 0.0347f, 0.0379f, 0.0419f, 0.0443f, 0.0487f};
constexpr float kScatterDelays[] = {0.0121f, 0.0083f, 0.0047f, 0.0017f};

/// Adds a train of echoes, each duller than the last, that is 60 dB down after `ringSeconds`.
void AddEchoes(const Signal& dry, float delay, float ringSeconds, Signal& wet) {
    constexpr float kBrightness = 0.6f, kShare = 0.2f;
    const float feedback = std::pow(0.001f, delay / ringSeconds);
    std::vector<float> line(SamplesIn(delay));
    float dulled = 0;
    for (size_t i = 0, slot = 0; i < wet.samples.size(); ++i) {
        dulled += kBrightness * (line[slot] - dulled);
        wet.samples[i] += kShare * dulled;
        line[slot] = feedback * dulled + (i < dry.samples.size() ? dry.samples[i] : 0);
        if (++slot == line.size()) slot = 0;
    }
}

/// An all-pass filter: smears each echo in time and leaves its colour alone.
void Scatter(float delay, Signal& wet) {
    constexpr float kFeedback = 0.6f;
    std::vector<float> line(SamplesIn(delay));
    size_t slot = 0;
    for (float& sample : wet.samples) {
        const float delayed = line[slot];
        line[slot] = sample + kFeedback * delayed;
        sample = delayed - kFeedback * line[slot];
        if (++slot == line.size()) slot = 0;
    }
}

}  // namespace

Signal Reverb(const Signal& dry, float seconds, float size) {
    Signal wet(dry.Seconds() + seconds);
    for (float delay : kWallDelays) AddEchoes(dry, delay * size, seconds, wet);
    for (float delay : kScatterDelays) Scatter(delay * size, wet);
    return wet.HighPass(200);
}

Signal InRoom(Signal dry, float amount, float seconds) {
    return dry.Add(Reverb(dry, seconds), amount);
}

}  // namespace content::synth
