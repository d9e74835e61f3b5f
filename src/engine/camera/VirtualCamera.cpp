/*
 * Moves a virtual camera's object towards its targets and describes the outcome as a `CameraShot`.
 * `Track` changes the object; `Shot` only reads it, adding any recomposer's zoom and roll. While
 * enabled, the camera is listed in `CameraRig`.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraRecomposer.h"
#include "engine/camera/CameraRig.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// The share of a lag that is left after the damping time.
constexpr float kNegligibleLag = 0.01f;

float CatchUp(float damping, float seconds) {
    // The lag shrinks by a power of the time, so the frame rate doesn't alter the pace: with a
    // damping of 1, half a second closes 90% of the gap and the next half leaves 1%.
    return damping > 0 ? 1 - std::pow(kNegligibleLag, seconds / damping) : 1;
}

}  // namespace

void VirtualCamera::Track(float seconds) {
    SceneObject& eye = Object();
    if (follow) {
        const Vec3 goal = follow->Position() + FollowAxes() * followOffset;
        eye.SetPosition(Lerp(eye.Position(), goal, _hasArrived ? CatchUp(followDamping, seconds) : 1));
    }
    if (lookAt) {
        // Aims from the position just set above; turning first would aim from last frame's place.
        const Quat goal = LookRotation(Subject() - eye.Position());
        eye.SetRotation(Slerp(eye.Rotation(), goal, _hasArrived ? CatchUp(lookAtDamping, seconds) : 1));
    }
    _hasArrived = true;
}

CameraShot VirtualCamera::Shot() const {
    CameraShot shot{Object().Position(), Object().Rotation(), fieldOfView, lensShift};
    if (lookAt) shot.subject = Subject();
    if (const Ref<CameraRecomposer> recomposer = Object().Get<CameraRecomposer>()) {
        shot.fieldOfView *= recomposer->zoomScale;
        shot.rotation *= Euler(0, 0, recomposer->dutch);
    }
    return shot;
}

Quat VirtualCamera::FollowAxes() const {
    switch (binding) {
        // Flattening the forward direction keeps the target's pitch and roll out of the offset.
        case Binding::TargetHeading: return LookRotation(ProjectOnPlane(follow->Forward(), kUp));
        case Binding::Target: return follow->Rotation();
        default: return {};
    }
}

Vec3 VirtualCamera::Subject() const {
    return lookAt->Position() + lookAt->Rotation() * lookAtOffset;
}

void VirtualCamera::OnEnable() {
    // Makes the next `Track` jump to its goal instead of gliding from wherever the object was
    // left.
    _hasArrived = false;
    CameraRig::Current().cameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(CameraRig::Current().cameras, Ref(this));
}

}  // namespace engine
