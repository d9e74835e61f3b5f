#pragma once

#include "content/Prelude.h"
#include "engine/render/ParticleSystem.h"

namespace content {

/// Streaks of air that fly backwards from `position`, whenever they are shown.
Ref<ParticleSystem> AddWind(SceneObject& parent, Vec3 position);

}  // namespace content
