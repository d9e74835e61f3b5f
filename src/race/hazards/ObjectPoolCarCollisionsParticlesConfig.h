#pragma once

#include "core/pools/ObjectPoolConfig.h"
#include "race/hud/RaceCrashParticlesView.h"

namespace race {

/// The pool of crash sparks.
struct ObjectPoolCarCollisionsParticlesConfig : core::ObjectPoolConfig<RaceCrashParticlesView> {};
BOOST_DESCRIBE_STRUCT(ObjectPoolCarCollisionsParticlesConfig, (core::ObjectPoolConfig<RaceCrashParticlesView>), ())

}  // namespace race
