#pragma once

#include <cstdint>
#include <random>

#include "content/sounds/synth/Signal.h"

namespace content::synth {

Signal Sine(float seconds, const Curve& hertz);
Signal Triangle(float seconds, const Curve& hertz);
Signal Saw(float seconds, const Curve& hertz);
Signal Square(float seconds, const Curve& hertz);
Signal Noise(float seconds, uint32_t seed = 1);

/// A sine bent by a second one at `ratio` times its pitch. More `depth` is brighter; odd ratios sound like metal.
Signal Modulated(float seconds, float hertz, float ratio, const Curve& depth);

/// Random numbers that come out the same in every build.
class Dice {
public:
    explicit Dice(uint32_t seed) : _generator(seed) {}

    float Between(float low, float high);

private:
    std::mt19937 _generator;
};

}  // namespace content::synth
