#pragma once

#include <cstdint>

#include "content/sounds/synth/Signal.h"

/// Everyday noises that the effects are put together from.
namespace content::synth {

/// A bubble that bursts, sliding between two pitches.
Signal Pop(float fromHertz, float toHertz, float seconds);
/// A knuckle on wood or cardboard.
Signal Knock(float hertz);
/// Something heavy that lands.
Signal Thump(float hertz, float seconds);
/// Struck metal.
Signal Clank(float hertz, float seconds);
/// Air that rushes past, swelling and fading around a moving pitch.
Signal Whoosh(float seconds, const Curve& hertz);
/// Knocks around a pitch, at random and dying away: debris, crumpled card.
Signal Clatter(float seconds, int pieces, float hertz, uint32_t seed);
/// Evenly spaced clicks whose pitch follows a curve: a spanner, the slats of a door.
Signal Ratchet(int clicks, float stepSeconds, const Curve& hertz);

}  // namespace content::synth
