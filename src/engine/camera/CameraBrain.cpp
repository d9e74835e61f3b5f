/*
 * Picks a virtual camera each frame, blends from the previous view if the choice changed, and
 * writes the result to its object and `Camera`. `CameraRig` calls `Direct` on the brains
 * registered with it. `_shown` carries the last view between frames and is where an interrupted
 * blend resumes.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void CameraBrain::OnEnable() {
    CameraRig::Current().brains.emplace_back(this);
}

void CameraBrain::OnDisable() {
    std::erase(CameraRig::Current().brains, Ref(this));
}

void CameraBrain::Direct(const std::vector<Ref<VirtualCamera>>& cameras, Vec3 shake, float seconds) {
    const Ref<VirtualCamera> best = Choose(cameras);
    if (!best) return;
    if (best != _active) SwitchTo(best);

    // Kept without the shake, which would otherwise leak into the start of a later blend.
    _shown = _active->Shot();
    if (_isBlending) {
        _blendElapsed += seconds;
        if (_outgoing) FollowOutgoing();
        _isBlending = !_blend.IsOver(_blendElapsed);
        if (_isBlending) _shown = BlendShots(_outgoingShot, *_shown, _blend.Weight(_blendElapsed));
    }
    Show(*_shown, shake);
}

// Among equals the active camera stays, or else the first is taken.
Ref<VirtualCamera> CameraBrain::Choose(const std::vector<Ref<VirtualCamera>>& cameras) const {
    // Starting from the active camera and replacing it only on a strictly higher priority keeps
    // ties from switching back and forth.
    Ref<VirtualCamera> best = _active && _active->IsActiveAndEnabled() ? _active : nullptr;
    for (const auto& camera : cameras)
        if (!best || camera->priority > best->priority) best = camera;
    return best;
}

void CameraBrain::SwitchTo(Ref<VirtualCamera> camera) {
    // With nothing shown yet there is no view to blend from, so the first camera appears at once.
    if (_shown) {
        _outgoing = _active;
        // Reads `_isBlending` for the blend being cut short, so it has to come before the flag is
        // set below.
        _carrier = _isBlending && _active ? std::optional(_active->Shot()) : std::nullopt;
        _outgoingShot = *_shown;
        _blend = defaultBlend;
        _blendElapsed = 0;
        _isBlending = true;
    }
    _active = camera;
}

void CameraBrain::FollowOutgoing() {
    const CameraShot shot = _outgoing->Shot();
    if (!_carrier) {
        _outgoingShot = shot;
        return;
    }
    // Only the camera's movement since the last frame is added: if it went 2 units right, so does
    // the frozen start. Rotation and lens stay as they were.
    _outgoingShot.position += shot.position - _carrier->position;
    if (_outgoingShot.subject && shot.subject && _carrier->subject)
        *_outgoingShot.subject += *shot.subject - *_carrier->subject;
    _carrier = shot;
}

void CameraBrain::Show(const CameraShot& shot, Vec3 shake) const {
    Object().SetPosition(shot.position + shake);
    Object().SetRotation(shot.rotation);
    const Ref<Camera> camera = Object().Get<Camera>();
    camera->fieldOfView = shot.fieldOfView;
    camera->lensShift = shot.lensShift;
}

}  // namespace engine
