#include "content/sounds/recipes/Recipe.h"

#include <algorithm>
#include <cmath>

namespace content::synth {
namespace {

/// Leaves room for the music and a few effects at once.
constexpr float kHighestPeak = 0.6f;

Channels Balance(Channels channels, Level level) {
    float loudness = 0, peak = 0;
    for (const Signal& channel : channels) {
        loudness = std::max(loudness, channel.Loudness(0.1f));
        peak = std::max(peak, channel.Peak());
    }
    const float wanted = std::pow(10.0f, static_cast<float>(level) / 20);
    for (Signal& channel : channels) channel.Gain(std::min(wanted / loudness, kHighestPeak / peak));
    return channels;
}

}  // namespace

Recipe Effect(std::string name, Level level, std::function<Signal()> make) {
    // The filters take off rumble that small speakers can't play, and the hiss that tires the ear.
    return {std::move(name), [=] { return Balance({make().HighPass(40).LowPass(9000).TrimTail()}, level); }};
}

Recipe Loop(std::string name, Level level, std::function<Channels()> make) {
    return {std::move(name), [=] { return Balance(make(), level); }};
}

}  // namespace content::synth
