#pragma once

#include "engine/scene/Component.h"
#include "race/Prelude.h"

namespace engine {
class Camera;
}

namespace race {

/// The race camera's rig. Each pivot stands under the one before, and the camera under the last.
class RaceCameraView : public Component {
public:
    Ref<SceneObject> followPivot;
    Ref<SceneObject> positionPivot;
    Ref<SceneObject> anglePivot;
    Ref<SceneObject> distancePivot;
    Ref<SceneObject> shakePivot;
    Ref<Camera> cameraCached;
};

}  // namespace race
