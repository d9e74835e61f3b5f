#pragma once

#include "content/Prelude.h"
#include "engine/render/ParticleSettings.h"

/// Particle effects for screen canvases, in pixels.
namespace content::screen_particles {

/// These three play once when they are shown, and are over within a second.
ParticleSettings Ring(Color color, float diameter);
ParticleSettings Stars(Color color, int count);
ParticleSettings Confetti(int count);

/// Glitter left behind by an object that moves.
ParticleSettings Trail(Color color);
/// One hops up for each `Emit(1)`.
ParticleSettings TapStar();

}  // namespace content::screen_particles
