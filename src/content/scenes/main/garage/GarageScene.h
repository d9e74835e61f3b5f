#pragma once

#include "content/scenes/main/road/RoadScene.h"

namespace core {
class CanvasManager;
}

namespace merge {
class GarageButtonComponent;
class GarageManager;
}  // namespace merge

namespace content {

/// Both still need the pieces of the main screen that they hide and bring back.
struct GarageScene {
    Ref<merge::GarageManager> manager;
    Ref<merge::GarageButtonComponent> button;
};

/// Adds the workshop that drives in round the car, its screen under `screens`, and its button on the right of `hud`.
GarageScene AddGarageScene(const RoadScene& road, core::CanvasManager& screens, SceneObject& hud);

}  // namespace content
