/*
 * Shapes short noises from sines and filtered noise, each with a quick decay or fade. The simple
 * ones serve as parts of others: `Clatter` scatters knocks over time, and `Ratchet` lines up
 * clanks. Whatever uses chance takes a fixed seed.
 */
#include "content/sounds/recipes/Foley.h"

#include "content/sounds/synth/Oscillators.h"

namespace content::synth {

Signal Pop(float fromHertz, float toHertz, float seconds) {
    return Sine(2 * seconds, Glide(fromHertz, toHertz, seconds)).Decay(seconds / 2);
}

Signal Knock(float hertz) {
    return Sine(0.11f, Settle(hertz * 1.3f, hertz, 0.008f))
        .Decay(0.022f)
        .Add(Sine(0.06f, hertz * 2.4f).Decay(0.011f), 0.4f)
        .Add(Noise(0.03f).BandPass(hertz * 3).Decay(0.006f), 0.9f);
}

Signal Thump(float hertz, float seconds) {
    return Sine(seconds, Settle(hertz * 2.5f, hertz, 0.03f))
        .Add(Noise(seconds).LowPass(Settle(1800, 200, 0.04f)), 1.2f)
        .Decay(seconds / 4)
        .Drive(1.5f);
}

// Overtone 1 enters at 0.5 with a decay of a quarter of `seconds`, 4.15 at 0.12 with about a
// seventh.
Signal Clank(float hertz, float seconds) {
    Signal clank;
    // The overtones of a plate are out of tune with each other, and the high ones die first.
    for (float overtone : {1.0f, 1.59f, 2.14f, 2.92f, 4.15f})
        clank.Add(Sine(seconds, hertz * overtone).Decay(seconds / (3 + overtone)), 0.5f / overtone);
    return clank;
}

Signal Whoosh(float seconds, const Curve& hertz) {
    // The two fades add up to the full length, so the sound peaks 35% of the way in and never
    // holds level.
    return Noise(seconds, 7).BandPass(hertz, 2).LowPass(5000).Gain(3).Fade(0.35f * seconds, 0.65f * seconds);
}

Signal Clatter(float seconds, int pieces, float hertz, uint32_t seed) {
    Dice dice(seed);
    Signal clatter;
    for (int i = 0; i < pieces; ++i) {
        // The random part stays below one slot, so the pieces keep their order. Of 8 pieces, the
        // last falls between 0.875 and 0.975 of the length, at 0.26 to 0.17 of full strength.
        const float progress = (static_cast<float>(i) + dice.Between(0, 0.8f)) / static_cast<float>(pieces);
        clatter.Add(Knock(hertz * dice.Between(0.65f, 1.5f)), 1 - 0.85f * progress, progress * seconds);
    }
    return clatter;
}

Signal Ratchet(int clicks, float stepSeconds, const Curve& hertz) {
    Signal ratchet;
    for (int i = 0; i < clicks; ++i) {
        // The curve is read once per click, so each click keeps one pitch.
        const float time = static_cast<float>(i) * stepSeconds;
        ratchet.Add(Clank(hertz(time), 0.05f).Add(Noise(0.02f).BandPass(2 * hertz(time)).Decay(0.005f)), 1, time);
    }
    return ratchet;
}

}  // namespace content::synth
