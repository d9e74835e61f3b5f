#pragma once

#include "content/Prelude.h"

namespace legacy {
class RocketBehaviour;
}

namespace content {

/// Both are for a car model that faces +z, and start hidden.
SceneObject& AddNosFlames(SceneObject& model);
SceneObject& AddShieldBubble(SceneObject& model);

Template<legacy::RocketBehaviour> RocketTemplate();

}  // namespace content
