#include "content/scenes/main/road/RoadCameras.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRecomposer.h"
#include "engine/camera/VirtualCamera.h"
#include "merge/road/CameraManager.h"

namespace content {
namespace {

constexpr float kDriftSeconds = 15;

struct Viewpoint {
    const char* name;
    Vec3 from;
    Vec3 at;
    float fieldOfView;
    /// Lifts the car into the part of the screen that the board or the garage's panel leaves free.
    Vec2 lensShift;
    float lag;  ///< seconds
};

constexpr Viewpoint kViewpoints[] = {
    {"CM_MainCamera", {2.6f, 3.0f, -11.8f}, {0, 0.7f, -0.5f}, 62, {-0.06f, 0.135f}, 0.7f},
    {"CM_BlendCam", {-2.4f, 2.6f, -11.8f}, {0, 0.7f, -0.5f}, 62, {0, 0.135f}, 0.7f},
    {"CM_GarageCam", {6.6f, 3.5f, -7.2f}, {0, 0.6f, 0}, 56, {0, 0.11f}, 0},
};

}  // namespace

Ref<merge::CameraManager> AddRoadCameras(SceneObject& parent, SceneObject& lane) {
    SceneObject& view = parent.AddChild("MainCamera");
    view.Add<Camera>()->nearClipPlane = 0.5f;

    SceneObject& rig = parent.AddChild("Cameras");
    const auto manager = rig.Add<merge::CameraManager>();
    manager->Brain = view.Add<CameraBrain>();
    manager->openOnStartSequencedCamera = true;
    manager->firstCamName = kViewpoints[0].name;
    manager->secondCamName = kViewpoints[1].name;
    manager->firstCamWaitTime = manager->secondCamWaitTime = manager->blendTime = kDriftSeconds;
    manager->easeStates = merge::CameraEaseStates::EaseIn;

    for (const Viewpoint& viewpoint : kViewpoints) {
        SceneObject& object = rig.AddChild(viewpoint.name);
        object.Add<CameraRecomposer>();
        const auto camera = object.Add<VirtualCamera>();
        camera->follow = camera->lookAt = lane;
        camera->followOffset = viewpoint.from;
        camera->lookAtOffset = viewpoint.at;
        camera->followDamping = camera->lookAtDamping = viewpoint.lag;
        camera->fieldOfView = viewpoint.fieldOfView;
        camera->lensShift = viewpoint.lensShift;
    }
    // The scene opens on the first, with no blend.
    ++rig.Child(0).Get<VirtualCamera>()->priority;
    return manager;
}

}  // namespace content
