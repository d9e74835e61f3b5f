#pragma once

#include "merge/garage/GarageCanvas.h"

#include "content/Prelude.h"

namespace content {

/// Adds the garage's screen, hidden.
Ref<merge::GarageCanvas> AddGarageScreen(SceneObject& parent);

}  // namespace content
