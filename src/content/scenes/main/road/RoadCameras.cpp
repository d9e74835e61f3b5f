#include "content/scenes/main/road/RoadCameras.h"

#include "content/models/kit/WhenShown.h"
#include "content/models/world/Weather.h"
#include "content/scenes/main/road/Wind.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRecomposer.h"
#include "engine/camera/VirtualCamera.h"
#include "merge/road/CameraManager.h"

namespace content {
namespace {

constexpr float kDriftSeconds = 15;
/// Past the fog, but short of the street's end: even lost in fog, a tower there would flick over the skyline whenever
/// the street starts over.
constexpr float kFarthestSeen = 430;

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
    {"CM_MainCamera", {3.2f, 3.1f, -11.7f}, {0, 0.7f, -0.5f}, 62, {-0.05f, 0.15f}, 0.25f},
    {"CM_BlendCam", {-1.4f, 2.8f, -12.2f}, {0, 0.7f, -0.5f}, 62, {-0.05f, 0.15f}, 0.25f},
    {"CM_GarageCam", {6.6f, 3.5f, -7.2f}, {0, 0.6f, 0}, 56, {0, 0.11f}, 0},
};

constexpr int kOverlayLayer = 30;
/// The cities whose air holds petals, snow and dust, in the order of `OverlayParticleTypes`.
constexpr int kOverlayCities[] = {3, 2, 1};

/// Speed lines and weather for a race that is held in this scene, drawn over it by a camera of their own.
void AddOverlay(merge::CameraManager& manager, Camera& view) {
    SceneObject& holder = AddHidden(view.Object(), "OverlayCamera");
    const auto overlay = holder.Add<Camera>();
    overlay->isOverlay = true;
    overlay->cullingMask = 1u << kOverlayLayer;
    view.cullingMask &= ~overlay->cullingMask;
    view.stack.push_back(overlay);

    manager.overlayCameraHolder = holder;
    manager.overlayParticles = {AddWind(holder, {0, 0, 20})};
    for (const int city : kOverlayCities) manager.overlayParticles.push_back(AddCityDrift(holder, city, {}));
    for (const Ref<ParticleSystem>& particles : manager.overlayParticles) {
        particles->Object().layer = kOverlayLayer;
        particles->Object().SetActive(false);
    }
}

}  // namespace

Ref<merge::CameraManager> AddRoadCameras(SceneObject& parent, SceneObject& lane) {
    SceneObject& view = parent.AddChild("MainCamera");
    const auto lens = view.Add<Camera>();
    lens->nearClipPlane = 0.5f;
    lens->farClipPlane = kFarthestSeen;

    SceneObject& rig = parent.AddChild("Cameras");
    const auto manager = rig.Add<merge::CameraManager>();
    manager->Brain = view.Add<CameraBrain>();
    AddOverlay(*manager, *lens);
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
