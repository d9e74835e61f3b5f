#pragma once

#include "engine/reflect/Describe.h"

namespace core {

/// What drifts in front of the camera.
enum class OverlayParticleTypes { LineParticle, SakuraParticle, SnowParticle, DustParticle };
BOOST_DESCRIBE_ENUM(OverlayParticleTypes, LineParticle, SakuraParticle, SnowParticle, DustParticle)

}  // namespace core
