#pragma once

#include <vector>

#include "content/Prelude.h"

namespace engine {
class ParticleSystem;
}

// Effects for the children of a body's "Exhausts". They play by themselves, along their own +z.
namespace content {

/// The flame of an engine level from 1 to 25: a sputter at first, then longer, denser and hotter.
Template<ParticleSystem> ExhaustFlame(int level);
/// All 25, by level - 1.
std::vector<Template<ParticleSystem>> ExhaustFlames();

/// One loud backfire, for a new engine.
Template<ParticleSystem> ExhaustBackfire();

}  // namespace content
