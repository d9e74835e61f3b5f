#pragma once

#include "content/Prelude.h"

namespace merge {
class CameraManager;
}

namespace content {

/// Adds the main screen's camera, the two points of view that it drifts between, and the garage's. All follow `lane`.
Ref<merge::CameraManager> AddRoadCameras(SceneObject& parent, SceneObject& lane);

}  // namespace content
