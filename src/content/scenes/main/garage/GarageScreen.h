#pragma once

#include "content/scenes/main/MainScene.h"

namespace content {

/// Adds the garage's screen: three tabs of cosmetics under the car.
void AddGarageScreen(MainScene& scene);

}  // namespace content
