#pragma once

#include "content/scenes/main/MainScene.h"
#include "content/scenes/main/road/RoadScene.h"

namespace content {

/// Adds the workshop that drives in round the car, its screen and its button. It comes after the pieces of the main
/// screen that the garage clears away.
void AddGarageScene(MainScene& scene, const RoadScene& road);

}  // namespace content
