#pragma once

#include "content/Prelude.h"

namespace race {
class PlayerHolder;
}

namespace content {

/// Adds the line-up panel to a screen, hidden.
Ref<race::PlayerHolder> AddLineUpPanel(SceneObject& screen);

}  // namespace content
