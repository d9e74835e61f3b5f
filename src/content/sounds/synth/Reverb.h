#pragma once

#include "content/sounds/synth/Signal.h"

namespace content::synth {

/// The echoes alone of a room that rings for `seconds`. Two slightly different `size`s make a stereo pair.
Signal Reverb(const Signal& dry, float seconds, float size = 1);

/// The sound with `amount` of a small room around it.
Signal InRoom(Signal dry, float amount, float seconds = 0.7f);

}  // namespace content::synth
