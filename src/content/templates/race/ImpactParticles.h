#pragma once

#include "content/Prelude.h"
#include "engine/render/ParticleSettings.h"

// Bursts that move with their object.
namespace content {

/// These two play by themselves.
ParticleSettings CrashSparks();
ParticleSettings CrashStars();

/// For a car that faces +z. It waits to be played.
ParticleSettings LandingDust();

}  // namespace content
