#pragma once

#include "content/Prelude.h"

namespace merge {
class CarControl;
}

namespace content {

/// Adds the rival that the player's car passes, and the world ranks over both.
void AddOvertakes(SceneObject& parent, Ref<merge::CarControl> car, SceneObject& lane);

}  // namespace content
