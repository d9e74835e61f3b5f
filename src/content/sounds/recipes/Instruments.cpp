/*
 * Builds each note or drum hit from a few oscillators or noise, then shapes it with filters,
 * decays and fades. Pitched instruments share one signature so that a phrase can take whichever it
 * is given. The struck and plucked ones ignore the length and ring for a fixed time, while the
 * held ones stretch with it. The saw-based strings and horns start from `SawSection`.
 */
#include "content/sounds/recipes/Instruments.h"

#include "content/sounds/synth/Oscillators.h"

namespace content::synth {
namespace {

/// Three saws a hair apart, which beat against each other like a section of players.
Signal SawSection(float seconds, float hertz, float detune) {
    // At 440 Hz and a detune of 0.004 the other two run at 441.76 and 438.59 Hz. The uneven
    // offsets keep the two beats from falling in step.
    return Saw(seconds, hertz)
        .Add(Saw(seconds, hertz * (1 + detune)), 0.6f)
        .Add(Saw(seconds, hertz * (1 - 0.8f * detune)), 0.6f)
        .Gain(0.55f);
}

}  // namespace

Signal Marimba(float hertz, float) {
    return Sine(0.7f, hertz)
        .Decay(0.17f)
        .Add(Sine(0.3f, hertz * 2).Decay(0.07f), 0.12f)
        .Add(Sine(0.2f, hertz * 4).Decay(0.035f), 0.3f);
}

// The overtones sit just off whole multiples, 2.005 and 3.01, which gives a slow shimmer that
// exact ones would lack.
Signal Bell(float hertz, float) {
    return Sine(1.1f, hertz)
        .Decay(0.26f)
        .Add(Sine(0.6f, hertz * 2.005f).Decay(0.13f), 0.28f)
        .Add(Sine(0.3f, hertz * 3.01f).Decay(0.05f), 0.12f);
}

Signal Vibraphone(float hertz, float seconds) {
    // The wobble acts on the loudness, 4.5 times a second, and leaves the pitch steady. `Flute`
    // and `Lead` wobble the pitch instead.
    return Sine(seconds + 0.5f, hertz)
        .Decay(0.8f)
        .Add(Sine(0.5f, hertz * 4).Decay(0.12f), 0.14f)
        .Gain(Wobble(1, 4.5f, 0.2f));
}

Signal ElectricPiano(float hertz, float seconds) {
    return Modulated(seconds + 0.1f, hertz, 1, Settle(1.9f, 0.6f, 0.25f))
        .Decay(0.9f)
        .Add(Sine(0.1f, hertz * 7).Decay(0.025f), 0.07f);
}

Signal Pluck(float hertz, float) {
    // The filter closes from 4200 Hz to one and a half times the note, so the bright attack is
    // gone almost at once.
    return SawSection(0.4f, hertz, 0.003f).LowPass(Settle(4200, hertz * 1.5f, 0.06f), 1.1f).Decay(0.12f);
}

Signal Flute(float hertz, float seconds) {
    // Runs a little past the note, so that its fade overlaps the start of the next one.
    const float length = seconds + 0.06f;
    return Triangle(length, Wobble(hertz, 5.2f, 0.004f))
        .Add(Noise(length).BandPass(hertz * 2, 4), 0.15f)
        .LowPass(3800)
        .Gain(Settle(1, 0.75f, 0.3f))
        .Fade(0.035f, 0.1f);
}

Signal Brass(float hertz, float seconds) {
    // The filter opens from the note itself to five times its pitch in 0.04 seconds, then eases
    // back to three times: the bite at the front of a horn note. Longer notes also get a longer
    // release.
    return SawSection(seconds + 0.06f, hertz, 0.004f)
        .LowPass(Through({{0, hertz}, {0.04f, hertz * 5}, {0.4f, hertz * 3}}))
        .Fade(0.012f, 0.05f + seconds / 4);
}

Signal Lead(float hertz, float seconds) {
    const float length = seconds + 0.04f;
    return Square(length, Wobble(hertz, 5.8f, 0.004f))
        .Gain(0.45f)
        .Add(SawSection(length, hertz, 0.005f), 0.6f)
        .LowPass(Settle(4000, 2200, 0.12f))
        .Gain(Settle(1, 0.7f, 0.15f))
        .Fade(0.006f, 0.07f);
}

Signal Pad(float hertz, float seconds) {
    // A note of 2 seconds lasts 2.3: it swells for 0.25 and starts to fade at 1.85.
    return SawSection(seconds + 0.3f, hertz, 0.006f).LowPass(1300).Fade(0.25f, 0.45f);
}

Signal RoundBass(float hertz, float seconds) {
    // The overtones carry the line on speakers too small for the fundamental.
    return Sine(seconds, hertz)
        .Gain(0.7f)
        .Add(Saw(seconds, hertz).LowPass(Settle(1100, 380, 0.09f)), -0.6f)
        .Gain(Settle(1, 0.55f, 0.25f))
        .Fade(0.005f, 0.04f);
}

Signal DrivingBass(float hertz, float seconds) {
    return Saw(seconds, hertz)
        .LowPass(Settle(1700, 320, 0.06f), 1.4f)
        .Add(Sine(seconds, hertz), -0.4f)
        .Drive(1.4f)
        .Fade(0.004f, 0.04f);
}

Signal Kick() {
    // The fast drop from 170 to 50 Hz makes the click, and what follows is the boom.
    return Sine(0.28f, Settle(170, 50, 0.025f)).Decay(0.08f).Drive(1.6f);
}

Signal Snare() {
    return Noise(0.25f).BandPass(2600, 0.6f).Decay(0.055f).Add(Sine(0.15f, Settle(260, 185, 0.02f)).Decay(0.04f), 0.6f);
}

Signal Clap() {
    const Signal hand = Noise(0.03f, 2).Decay(0.005f);
    // Three bursts 9 milliseconds apart, the last with a longer tail, sound like several hands.
    // The copy is needed because `Add` changes the signal it is called on.
    return Signal(hand).Add(hand, 0.9f, 0.009).Add(Noise(0.22f).Decay(0.04f), 1, 0.018).BandPass(1400, 1).Gain(2);
}

Signal Rim() {
    return Sine(0.08f, 470).Decay(0.014f).Add(Noise(0.06f).BandPass(1900, 3).Decay(0.014f), 2);
}

Signal Tom() {
    return Sine(0.35f, Settle(220, 120, 0.06f)).Decay(0.1f).Add(Noise(0.05f).LowPass(2500).Decay(0.01f), 0.4f);
}

Signal Hat() {
    return Noise(0.08f, 3).HighPass(6500).LowPass(11000).Decay(0.016f);
}

Signal OpenHat() {
    // Uses the same noise seed as `Hat`, so the two sound like one pair of cymbals, closed and
    // open.
    return Noise(0.25f, 3).HighPass(6000).LowPass(10000).Decay(0.07f);
}

Signal Shaker() {
    return Noise(0.09f, 4).BandPass(6000, 1.4f).Decay(0.03f).Fade(0.014f, 0);
}

Signal Cymbal() {
    // The upper limit sinks from 11000 to 5500 Hz, so the crash darkens as it rings.
    return Noise(1.8f, 5).HighPass(3800).LowPass(Settle(11000, 5500, 0.5f)).Decay(0.45f);
}

}  // namespace content::synth
