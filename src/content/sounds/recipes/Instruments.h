#pragma once

#include "content/sounds/synth/Signal.h"

/// The band that plays the music and the jingles. Pitched instruments fit `Instrument`, the rest `Drum`.
namespace content::synth {

Signal Marimba(float hertz, float seconds);
Signal Bell(float hertz, float seconds);
Signal Vibraphone(float hertz, float seconds);
Signal ElectricPiano(float hertz, float seconds);
Signal Pluck(float hertz, float seconds);
Signal Flute(float hertz, float seconds);
Signal Brass(float hertz, float seconds);
Signal Lead(float hertz, float seconds);
Signal Pad(float hertz, float seconds);
Signal RoundBass(float hertz, float seconds);
Signal DrivingBass(float hertz, float seconds);

Signal Kick();
Signal Snare();
Signal Clap();
Signal Rim();
Signal Tom();
Signal Hat();
Signal OpenHat();
Signal Shaker();
Signal Cymbal();

}  // namespace content::synth
