#pragma once

#include "content/Prelude.h"

namespace race {
class RaceWinCanvas;
}

namespace content {

/// Adds the result screen, a canvas of its own named "RaceWinCanvas". It hides itself on its first frame.
Ref<race::RaceWinCanvas> AddResultScreen(Ref<SceneObject> parent = nullptr);

}  // namespace content
