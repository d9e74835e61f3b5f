#pragma once

#include "content/Prelude.h"

namespace merge {
class CarControl;
}

namespace content {

/// Adds the player's car at the origin, with its animations and effects.
Ref<merge::CarControl> AddShowroomCar(SceneObject& parent);

}  // namespace content
