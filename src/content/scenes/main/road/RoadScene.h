#pragma once

#include <vector>

#include "content/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace merge {
class CameraManager;
class CarControl;
}  // namespace merge

namespace content {

/// The 3D half of the main screen.
struct RoadScene {
    Ref<merge::CarControl> car;
    Ref<merge::CameraManager> cameras;
    /// Keeps level with the car's lane, and never turns.
    Ref<SceneObject> lane;
    Ref<ParticleSystem> wind;
    /// What is hidden during a visit to the garage, where it would come through the walls.
    std::vector<Ref<SceneObject>> outdoors;
};

/// Adds the endless street, the player's car, its rival and the cameras to the current scene.
RoadScene AddRoadScene();

}  // namespace content
